#pragma once

#include "engine/scene/event.hpp"
#include "engine/ui/control.hpp"

namespace engine {

/// It and its children sink and darken while pressed, and turn grey while it is not interactable.
/// Both are done in drawing: the transform and the colours stay free for tweens.
class Button final : public Control {
public:
    static void Describe(Class<Button>& type);

    bool isPressed() const { return _pressed; }

    void Affect(CanvasContext& context) override;
    void OnPress(const PointerEvent&) override;
    void OnRelease() override { _pressed = false; }
    void OnClick() override { onClick.Invoke(); }

    Event<> onClick;
    Event<> onPress;

private:
    /// Off for a dimmer that closes its popup.
    bool _showsState = true;
    bool _pressed = false;
};

}  // namespace engine
