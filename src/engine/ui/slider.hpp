#pragma once

#include "engine/scene/event.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// A value from 0 at the left of its rectangle to 1 at the right.
class Slider final : public Control {
public:
    static void Describe(Class<Slider>& type);

    float value() const { return _value; }
    void SetValue(float value);

    bool usesDrags() const override { return true; }
    void OnPress(const PointerEvent& pointer) override { OnHold(pointer); }
    void OnHold(const PointerEvent& pointer) override;

    /// Whenever the value really changes, by hand or from code.
    Event<float> onSlide;

private:
    void Created() override;
    void ShowValue();

    float _value = 0;
    Ref<Fillable> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine
