/*
 * Passes a handler's input on to the walker's controller and freezes the rigid body while
 * `blocker` is held. `Created` gives the controller its speed from the configuration and
 * subscribes to the blocker. From then on input runs from the handler's events into `EnterInput`,
 * and `GetVelocity` reads back what the controller makes of it. Blocking is a separate path, which
 * acts on the body's constraints and velocity.
 */
#include "idle/player/trask_movement.hpp"

#include "idle/movement/steering.hpp"
#include "idle/player/animation_control.hpp"
#include "idle/player/trask_rotate_model.hpp"
#include "idle/walker/vector_math.hpp"

namespace idle {

void TraskMovement::Describe(Class<TraskMovement>& type) {
    type.Field("_configuration", &TraskMovement::_configuration).Required();
    type.Field("_mover", &TraskMovement::_mover).Required();
    type.Field("_controller", &TraskMovement::_controller).Required();
    type.Field("_animationControl", &TraskMovement::_animationControl);
    type.Field("_rotateModel", &TraskMovement::_rotateModel).Required();
}

Vec3 TraskMovement::GetVelocity() const {
    // Level is judged by the parent's up axis, so it tilts along with a tilted parent.
    return VectorMath::RemoveDotVector(controller().GetVelocity(), ParentUp(transform()));
}

void TraskMovement::SetHandler(MovementHandler& movementHandler) {
    _handler = movementHandler;
    _handler->OnStopMove.Add(this, &TraskMovement::OnStopMove);
    _handler->OnMove.Add(this, &TraskMovement::OnMove);
    _handler->OnStartMove.Add(this, &TraskMovement::OnStartMove);
}

void TraskMovement::ResetHandler() {
    if (!_handler) return;
    _handler->OnStopMove.Remove(this, &TraskMovement::OnStopMove);
    _handler->OnMove.Remove(this, &TraskMovement::OnMove);
    _handler->OnStartMove.Remove(this, &TraskMovement::OnStartMove);
    _handler = nullptr;
    // No stop event can come any more, and the walker would keep its last input for ever.
    if (_isMoving) OnStopMove();
}

void TraskMovement::DisableHandle(Sender sender) {
    if (_handler) _handler->DisableHandle(sender);
    // The blocker is held with or without a handler, so the body freezes even when nothing steers
    // it.
    blocker.Add(sender);
}

void TraskMovement::EnableHandle(Sender sender) {
    if (_handler) _handler->EnableHandle(sender);
    blocker.Remove(sender);
}

void TraskMovement::Created() {
    speed().SetStartValue(configuration().movementSpeed);
    // The limit applies after the modifiers: with the defaults of 4 and 10, a threefold speed ends
    // at 10 and not 12.
    speed().limitModule.SetLimit(configuration().maxMoveSpeed);
    blocker.onBlock.On(this, &TraskMovement::OnMoveBlock);
    blocker.onUnblock.On(this, &TraskMovement::OnMoveUnBlock);
}

void TraskMovement::Destroying() {
    speed().Dispose();
    forceBlocker.Dispose();
    blocker.Dispose();
}

void TraskMovement::OnStopMove() {
    _isMoving = false;
    controller().EnterInput({});
}

void TraskMovement::OnMoveBlock() {
    mover().rig().constraints = Constraints::FreezeAll();
    // Clearing the velocity makes `actualSpeed` read 0 from the moment of the block.
    mover().rig().SetVelocity({});
}

void TraskMovement::OnMoveUnBlock() {
    // Sets the constraints afresh instead of restoring those from before the block, so other
    // settings made in the meantime are lost: y and all rotation are held, x and z are free.
    mover().rig().constraints = {.position = {false, true, false}, .rotation = glm::bvec3(true)};
}

}  // namespace idle
