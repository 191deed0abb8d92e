/*
 * Writes the player's turn and speed to the animator in each tick, easing both toward what the
 * movement reports, or writes a fixed speed ratio while an override is set.
 */
#include "idle/player/animation_control.hpp"

#include "idle/player/trask_movement.hpp"
#include "idle/player/trask_rotate_model.hpp"
#include "kit/animations/animation_applier.hpp"

namespace idle {

void AnimationControl::Describe(Class<AnimationControl>& type) {
    type.Field("_movement", &AnimationControl::_movement).Required();
    type.Field("_maxSpeed", &AnimationControl::_maxSpeed).Range(0.001);
    type.Field("_horizontalSpeedAnimation", &AnimationControl::_horizontalSpeedAnimation).Required();
    type.Field("_angrularRatioLerpSpeed", &AnimationControl::_angrularRatioLerpSpeed);
    type.Field("_angularSpeedAnimation", &AnimationControl::_angularSpeedAnimation).Required();
    type.Field("_smoothingFactor", &AnimationControl::_smoothingFactor);
}

void AnimationControl::Tick() {
    // An override leaves the turn float unwritten and both eased values at rest, so they go on
    // from there afterwards.
    if (_overrideRatio) {
        _horizontalSpeedAnimation->ApplyFloat(*_overrideRatio);
        return;
    }
    _currentAngularRatio = Lerp(_currentAngularRatio, _movement->rotateModel().GetRotateRatio(),
                                _angrularRatioLerpSpeed * Time::deltaTime());
    _angularSpeedAnimation->ApplyFloat(_currentAngularRatio);

    // The vector is eased and not its length, so a reversal shows a slowdown: halfway from (5, 0,
    // 0) to (-5, 0, 0) the speed is 0.
    _oldMovementVelocity =
        Lerp(_oldMovementVelocity, _movement->GetVelocity(), _smoothingFactor * Time::deltaTime());
    _horizontalSpeedAnimation->ApplyFloat(Clamp01(glm::length(_oldMovementVelocity) / _maxSpeed));
}

}  // namespace idle
