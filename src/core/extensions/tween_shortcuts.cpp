/*
 * Assembles movement, fade, counter and rotation effects from the engine's basic tweens. In a
 * sequence, `Append` starts a step after the previous one and `Join` runs it alongside. Starting
 * positions are read when a function is called, not when its step begins, so a call made during
 * another movement starts from wherever the target is at that moment.
 */
#include "core/extensions/tween_shortcuts.hpp"

#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace core::TweenShortcuts {

Tween FadeIn(const Ref<CanvasGroup>& group, float duration) {
    return tween::Fade(group, 1, duration);
}

Tween FadeOut(const Ref<CanvasGroup>& group, float duration) {
    return tween::Fade(group, 0, duration);
}

Tween ConfigureWithId(Tween tween, Sender id, const Ref<SceneObject>& link) {
    return tween.UseUnscaledTime(false).SetId(id).SetLink(link);
}

// The returned tween drives x alone, so stopping or chaining it does not affect y and z.
// `jumpDuration` must stay below `moveDuration`: with 0.3 and 1, x swings out for 0.3 and returns
// in 0.7, arriving together with the other axes.
Tween JumpX(const Ref<Transform>& target, Vec3 destination, float jumpPower, float moveDuration,
            float jumpDuration, Easing moveEase) {
    using enum tween::Coordinate;
    tween::Move(target, Y, destination.y, moveDuration).SetEase(moveEase);
    tween::Move(target, Z, destination.z, moveDuration).SetEase(moveEase);
    return tween::Sequence()
        .Append(
            tween::Move(target, X, target->position().x + jumpPower, jumpDuration).SetEase(Ease::InOutSine))
        .Append(tween::Move(target, X, destination.x, moveDuration - jumpDuration).SetEase(Ease::InOutSine))
        .SetLink(target);
}

Tween RelativeMove(const Ref<Transform>& target, const Ref<Transform>& destination, Vec3 localDelta,
                   float duration) {
    // `start` is captured once, while the destination is read at each step; at progress 0.5 the
    // target is halfway to where the destination is now.
    const auto place = [=, start = target->position()](float progress) {
        target->SetPosition(Lerp(start, destination->position() + localDelta, progress));
    };
    // Linked to both, since each step uses both transforms.
    return tween::Value(0.0f, 1, duration, place).SetLink(target).SetLink(destination);
}

// Each leg takes half of `duration`, and the second returns to the position saved here.
Tween Jump(const Ref<Transform>& target, Vec3 jump, float duration) {
    const Vec3 start = target->localPosition();
    return tween::Sequence()
        .Append(tween::LocalMove(target, start + jump, duration / 2).SetEase(Ease::InOutSine))
        .Append(tween::LocalMove(target, start, duration / 2).SetEase(Ease::InOutSine))
        .SetLink(target);
}

Tween MoveUpWithZoomIn(const Ref<Transform>& target, Vec3 positionPunch, float targetScale, float duration) {
    return tween::Sequence()
        .Append(tween::LocalMove(target, target->localPosition() + positionPunch, duration)
                    .SetEase(Ease::OutBack))
        .Join(tween::Scale(target, targetScale, duration))
        .SetLink(target);
}

Tween MoveWithZoomOut(const Ref<Transform>& target, Vec3 targetPosition, float targetScale, float duration) {
    return tween::Sequence()
        .Append(tween::LocalMove(target, targetPosition, duration).SetEase(Ease::InQuad))
        .Join(tween::Scale(target, targetScale, duration).SetEase(Ease::InBack))
        .SetLink(target);
}

// Both end points are computed before anything moves. From local height 0 with a punch of 2, the
// target rises to 2 and then returns to 0, not to the raised position.
Tween JumpUpWithScale(const Ref<Transform>& target, Vec3 positionPunch, float targetScale, float inDuration,
                      float outDuration, float endScale) {
    return tween::Sequence()
        .Append(MoveUpWithZoomIn(target, positionPunch, targetScale, inDuration))
        .Append(MoveWithZoomOut(target, target->localPosition(), endScale, outDuration))
        .SetLink(target);
}

Tween DoCounter(const Ref<Text>& label, int start, int end, float duration, Handler<int> onTextChanged) {
    // The label is updated first, so the callback already finds the new text in place.
    const auto show = [=](int count) {
        label->SetText(std::to_string(count));
        onTextChanged(count);
    };
    return tween::Value(start, end, duration, show).SetLink(label);
}

// The tween's value goes unused; it only keeps `turn` running for `duration`. Scaling by the frame
// time makes the speed independent of frame rate: 90 over a 0.02 second frame adds 1.8 degrees.
// Multiplying on the right turns about the target's own axes.
Tween DoSmoothRotate(const Ref<Transform>& target, float rotationSpeed, float duration) {
    const auto turn = [=] {
        target->SetLocalRotation(target->localRotation() * Euler(Vec3(rotationSpeed * Time::deltaTime())));
    };
    return tween::Value(0.0f, 1, duration, turn).SetLink(target);
}

}  // namespace core::TweenShortcuts
