/*
 * Turns a handler's move events into one float for an animator, and its stop and block events into
 * 0. The handler is taken from the movement at the start and then followed through the movement's
 * set and reset signals, with `Attach` and `Detach` keeping the subscriptions in step. Muting
 * leaves those subscriptions in place and makes `OnMove` return early.
 */
#include "idle/movement/movement_animation_module.hpp"

#include "kit/animations/animation_applier.hpp"

namespace idle {

void MovementAnimationModule::Describe(Class<MovementAnimationModule>& type) {
    type.Field("_animationApplier", &MovementAnimationModule::_animationApplier).Required();
    type.Field("_characterMovement", &MovementAnimationModule::_characterMovement).Required();
    type.Field("_maxSpeed", &MovementAnimationModule::_maxSpeed).Required().Range(0.001);
    type.Field("_minMoveRatio", &MovementAnimationModule::_minMoveRatio);
}

void MovementAnimationModule::SetEnabled(bool value) {
    _isEnabled = value;
    // The ratio drops to 0 at once, because `OnMove` writes nothing while muted and the last value
    // would otherwise stay.
    if (!value) OnStopMove();
}

void MovementAnimationModule::Enabled() {
    WhileEnabled(_characterMovement->onSetHandler.On(this, &MovementAnimationModule::Attach));
    WhileEnabled(_characterMovement->onResetHandler.On(this, &MovementAnimationModule::Detach));
}

void MovementAnimationModule::Starting() {
    // A handler that was set before `Enabled` subscribed has sent its signal already, so it is
    // picked up here.
    if (const auto handler = _characterMovement->handler()) Attach(handler);
}

void MovementAnimationModule::Attach(Ref<MovementHandler> handler) {
    Detach(handler);  // one that is set between waking and the first frame is announced twice
    handler->OnMove.Add(this, &MovementAnimationModule::OnMove);
    handler->OnStopMove.Add(this, &MovementAnimationModule::OnStopMove);
    handler->onBlockHandle.On(this, &MovementAnimationModule::OnStopMove);
}

// Follows whichever handler the movement has, from its set to its reset, enabled or not.
void MovementAnimationModule::Detach(Ref<MovementHandler> handler) {
    handler->OnMove.Remove(this, &MovementAnimationModule::OnMove);
    handler->OnStopMove.Remove(this, &MovementAnimationModule::OnStopMove);
    handler->onBlockHandle.Off(this, &MovementAnimationModule::OnStopMove);
}

void MovementAnimationModule::OnMove(Vec3 input) {
    if (!_isEnabled) return;
    const float push = glm::length(input);
    const float fastest = _characterMovement->actualSpeed() / _maxSpeed;
    // The floor looks at the push alone, and the real speed caps the rest. With the default 0.16,
    // a push of 0.1 shows 0.16, while a push of 0.8 at speed 2 of a `_maxSpeed` of 5 shows 0.4.
    _animationApplier->ApplyFloat(Clamp01(push < _minMoveRatio ? _minMoveRatio : std::min(push, fastest)));
}

void MovementAnimationModule::OnStopMove() {
    _animationApplier->ApplyFloat(0);
}

}  // namespace idle
