/*
 * Ties a movement to one handler at a time by subscribing its virtual reactions to the handler's
 * move, start and stop events, and announces each change to subclasses and listeners.
 */
#include "idle/movement/character_movement.hpp"

namespace idle {

void CharacterMovement::SetHandler(MovementHandler& newHandler) {
    ResetHandler();
    _movementHandler = newHandler;
    newHandler.OnMove.Add(this, &CharacterMovement::Move);
    newHandler.OnStartMove.Add(this, &CharacterMovement::OnStartMove);
    newHandler.OnStopMove.Add(this, &CharacterMovement::OnStopMove);
    OnSetHandler(newHandler);
    onSetHandler.Dispatch(newHandler);
}

void CharacterMovement::ResetHandler() {
    if (!_movementHandler) return;
    _movementHandler->OnMove.Remove(this, &CharacterMovement::Move);
    _movementHandler->OnStartMove.Remove(this, &CharacterMovement::OnStartMove);
    _movementHandler->OnStopMove.Remove(this, &CharacterMovement::OnStopMove);
    // Listeners and the subclass hear of the reset while the handler is still stored, so
    // `handler()` returns it until both are done.
    onResetHandler.Dispatch(_movementHandler);
    OnResetHandler();
    _movementHandler = nullptr;
}

}  // namespace idle
