/*
 * Passes presses and clicks on to its events, and shows its state by changing only the context
 * that it is drawn with.
 */
#include "engine/ui/button.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/class.hpp"

namespace engine {

void Button::Describe(Class<Button>& type) {
    type.Base<Control>();
    type.Field("showsState", &Button::_showsState);
    type.Field("onClick", &Button::onClick);
    type.Field("onPress", &Button::onPress);
}

void Button::Affect(CanvasContext& context) {
    constexpr float pressedScale = 0.94f;
    constexpr float pressedBrightness = 0.88f;

    if (!_showsState) return;
    // This wins over a press, also when something above turned interaction off.
    if (!interactable || !context.interactable) {
        context.tint.saturation = 0;
    } else if (_pressed) {
        const Vec3 center = transform().PointToWorld({rectTransform().rect().center(), 0});
        // The centre moves to the origin, the scale applies, and the centre moves back: a corner
        // 100 units out is drawn 94 out.
        const Mat4 centered = glm::translate(context.worldToClipSpace, center);
        context.worldToClipSpace = glm::translate(glm::scale(centered, Vec3(pressedScale)), -center);
        context.tint.brightness *= pressedBrightness;
    }
}

void Button::OnPress(const PointerEvent&) {
    _pressed = true;
    onPress.Invoke();
}

}  // namespace engine
