#pragma once

#include "engine/scene/event.hpp"
#include "engine/ui/control.hpp"

namespace engine {

/// A stick that appears where a drag begins, and trails behind a finger that goes past its rim.
///
/// Its touch area is the image on its object, for as long as that is a ray-cast target. The area is a
/// backdrop: buttons over it come first, and taps still reach the world.
class Joystick final : public Control {
public:
    static void Describe(Class<Joystick>& type);

    /// No longer than 1.
    Vec2 tilt() const { return _tilt; }

    void Affect(CanvasContext& context) override { context.backdrop = true; }
    bool Catches(Vec2) override { return false; }
    bool usesDrags() const override { return true; }
    void OnPress(const PointerEvent& pointer) override;
    void OnHold(const PointerEvent& pointer) override;
    void OnRelease() override;

    /// A press in its area, whether or not it goes on to steer.
    Event<> onPress;

private:
    void Created() override;

    /// A child, shown only while steering, and the knob inside it.
    Ref<RectTransform> _base;
    Ref<RectTransform> _knob;
    /// The knob's travel to full tilt.
    float _radius = 120;
    Vec2 _center;
    Vec2 _tilt;
};

}  // namespace engine
