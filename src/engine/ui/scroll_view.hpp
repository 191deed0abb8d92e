#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// Slides its content up and down by drag and wheel; it coasts, and springs back from the ends.
/// The content hangs from the top of its parent, the viewport. Disabling it returns to the top.
class ScrollView final : public Control {
public:
    static void Describe(Class<ScrollView>& type);

    /// The object that carries the `Mask`; it may be the scroll view's own.
    RectTransform& viewport() const;

    /// How far the content has slid up.
    float offset() const { return _content->anchoredPosition().y; }
    void SetOffset(float offset) { _content->SetAnchoredPosition({_content->anchoredPosition().x, offset}); }

    bool usesDrags() const override { return true; }
    void OnPress(const PointerEvent& pointer) override;
    void OnHold(const PointerEvent& pointer) override;
    void OnRelease() override { _held = false; }
    bool OnWheel(float notches) override;

private:
    void LateTick() override;
    void Disabled() override;
    float WithinEnds(float offset) const;

    Ref<RectTransform> _content;
    bool _held = false;
    /// The offset less the pointer's height, as they were at the press.
    float _grip = 0;
    float _velocity = 0;
};

}  // namespace engine
