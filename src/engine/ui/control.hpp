#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

/// One pointer's press, from the moment it comes down. Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// It has strayed too far to be a tap.
    bool isDrag = false;
};

/// What pointers operate. A press goes to the nearest control on or above the element that it hits.
class Control : public CanvasElement {
public:
    static void Describe(Class<Control>& type);

    /// `interactable`, and in no group that is not.
    bool AcceptsInput() const;

    bool Catches(Vec2 point) override { return rectTransform().rect().Contains(point); }

    /// Such a control takes a drag over from one inside it that has no use for drags.
    virtual bool usesDrags() const { return false; }
    virtual void OnPress(const PointerEvent&) {}
    /// Every frame while it is pressed.
    virtual void OnHold(const PointerEvent&) {}
    /// However the press ends, also after the control was disabled.
    virtual void OnRelease() {}
    /// After `OnRelease`, when the pointer was lifted over the control.
    virtual void OnClick() {}
    /// False passes the turn on to the control above.
    virtual bool OnWheel([[maybe_unused]] float notches) { return false; }

    bool interactable = true;
};

}  // namespace engine
