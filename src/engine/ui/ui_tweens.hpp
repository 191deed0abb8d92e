#pragma once

#include "engine/tween/tween.hpp"

namespace engine {

class CanvasGroup;
class RectTransform;

namespace tween {

Tween Fade(const Ref<CanvasGroup>& target, float alpha, float duration);
/// To an anchored position.
Tween AnchoredMove(const Ref<RectTransform>& target, Vec2 to, float duration);
/// To a size delta.
Tween Resize(const Ref<RectTransform>& target, Vec2 to, float duration);

}  // namespace tween
}  // namespace engine
