/*
 * Builds two tween animations for a box. The idle loop starts on enabling and is killed on
 * disabling, which also restores the rest pose; Rotations builds a separate sequence for its
 * caller and leaves the idle loop alone.
 */
#include "game/buy_objects/box_idle_animation.hpp"

namespace game {

void BoxIdleAnimation::Describe(Class<BoxIdleAnimation>& type) {
    type.Field("_scaleDuration", &BoxIdleAnimation::_scaleDuration);
    type.Field("_rotationAxis", &BoxIdleAnimation::_rotationAxis);
    type.Field("_interactScale", &BoxIdleAnimation::_interactScale).Required();
    type.Field("_rotationAngle", &BoxIdleAnimation::_rotationAngle);
    type.Field("_rotationLoops", &BoxIdleAnimation::_rotationLoops);
    type.Field("_rotationLoopTime", &BoxIdleAnimation::_rotationLoopTime);
    type.Field("_cooldown", &BoxIdleAnimation::_cooldown);
}

Tween BoxIdleAnimation::Rotations() {
    const Tween turns = tween::Sequence().Repeat(_rotationLoops).SetLink(this);
    // With an angle of 10 about a unit axis and a loop time of 2, the box turns to 10, 0, -10 and
    // 0, half a second each. Ending at 0 lets the repeats join without a jump.
    for (const float side : {1.0f, 0.0f, -1.0f, 0.0f})
        turns.Append(tween::LocalRotate(transform(), _rotationAxis * _rotationAngle * side,
                                        _rotationLoopTime * 0.25f));
    return turns;
}

void BoxIdleAnimation::Enabled() {
    // The pause is part of the repeated sequence, so it precedes every swell, the first included.
    _idleTween = tween::Sequence()
                     .AppendPause(_cooldown)
                     .Append(tween::Scale(transform(), _interactScale, _scaleDuration))
                     .Join(tween::PunchRotation(transform(), _rotationAxis * _rotationAngle,
                                                _rotationLoopTime, _rotationLoops))
                     .Append(tween::Scale(transform(), 1.0f, _scaleDuration))
                     .Repeat(Tween::forever)
                     .SetLink(this);
}

void BoxIdleAnimation::Disabled() {
    _idleTween.Kill();
    // The loop may be killed in mid-swell, so the pose is reset by hand. Rest means no rotation
    // and a scale of 1, whatever the object had before.
    transform().SetLocalRotation({});
    transform().SetLocalScale(1);
}

}  // namespace game
