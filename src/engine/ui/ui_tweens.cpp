/*
 * Builds tweens by handing `Property` a getter and setter of the target, so rectangles are placed
 * again through their own setters. The target is dereferenced at once and must not be null.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/ui/canvas_group.hpp"

namespace engine::tween {

Tween Fade(const Ref<CanvasGroup>& target, float alpha, float duration) {
    return Property(*target, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween AnchoredMove(const Ref<RectTransform>& target, Vec2 to, float duration) {
    return Property(*target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to,
                    duration);
}

Tween Resize(const Ref<RectTransform>& target, Vec2 to, float duration) {
    // Between anchors 0 and 1 in a room 400 wide, -20 ends at a width of 380.
    return Property(*target, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

}  // namespace engine::tween
