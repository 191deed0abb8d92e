#pragma once

#include "core/prelude.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// Ready-made tweens. Each is already playing, in scaled time, and ends with its target.
namespace core::TweenShortcuts {

Tween FadeIn(const Ref<CanvasGroup>& group, float duration);
Tween FadeOut(const Ref<CanvasGroup>& group, float duration);

Tween ConfigureWithId(Tween tween, Sender id, const Ref<SceneObject>& link);

/// Swings out along x and in to `destination`. The moves along y and z are tweens of their own.
Tween JumpX(const Ref<Transform>& target, Vec3 destination, float jumpPower, float moveDuration,
            float jumpDuration, Easing moveEase);
/// Follows `destination` while that moves.
Tween RelativeMove(const Ref<Transform>& target, const Ref<Transform>& destination, Vec3 localDelta,
                   float duration);
/// Out by a local offset and back.
Tween Jump(const Ref<Transform>& target, Vec3 jump, float duration);

Tween MoveUpWithZoomIn(const Ref<Transform>& target, Vec3 positionPunch, float targetScale, float duration);
/// To a local position. Its eases are fixed.
Tween MoveWithZoomOut(const Ref<Transform>& target, Vec3 targetPosition, float targetScale, float duration);
/// The two above, one after the other, ending where it stands now.
Tween JumpUpWithScale(const Ref<Transform>& target, Vec3 positionPunch, float targetScale, float inDuration,
                      float outDuration, float endScale);

Tween DoCounter(const Ref<Text>& label, int start, int end, float duration, Handler<int> onTextChanged = {});
/// `rotationSpeed` is in degrees a second, about each of the three axes.
Tween DoSmoothRotate(const Ref<Transform>& target, float rotationSpeed, float duration);

}  // namespace core::TweenShortcuts
