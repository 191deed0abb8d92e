/*
 * Turns a handler's input into steps of the character controller. `Move` makes the step and sets
 * the direction to face, while `Tick` turns the model toward it over the following frames and
 * plays out any shove. Both do nothing while the handler is disabled. `blocker` alone stops
 * walking and turning but lets a shove go on.
 */
#include "idle/movement/character_controller_movement.hpp"

#include "engine/render/camera.hpp"
#include "idle/movement/steering.hpp"

namespace idle {

void CharacterControllerMovement::Describe(Class<CharacterControllerMovement>& type) {
    type.Field("_characterController", &CharacterControllerMovement::_characterController).Required();
    type.Field("_rotationModel", &CharacterControllerMovement::_rotationModel).Required();
    type.Field("_speed", &CharacterControllerMovement::_speed);
    type.Field("_angularSpeed", &CharacterControllerMovement::_angularSpeed);
    type.Field("_stopRotateOnStopMove", &CharacterControllerMovement::_stopRotateOnStopMove);
    type.Field("_useCamera", &CharacterControllerMovement::_useCamera);
    type.Field("_forceSpeed", &CharacterControllerMovement::_forceSpeed);
}

Vec3 CharacterControllerMovement::GetMoveFrameDelta(Vec3 input) const {
    return GetDirection(input) * _speed.Value() * Time::deltaTime();
}

void CharacterControllerMovement::DisableHandle(Sender sender) {
    blocker.Add(sender);
    // Before a handler is set, `blocker` alone takes the sender.
    if (handler()) handler()->DisableHandle(sender);
}

void CharacterControllerMovement::EnableHandle(Sender sender) {
    blocker.Remove(sender);
    if (handler()) handler()->EnableHandle(sender);
}

void CharacterControllerMovement::Tick() {
    if (!initializedHandler() || !handler()->IsEnabled()) return;
    if (_force != Vec3{}) {
        // The step is taken from the force before it fades: a force of 10 with `_forceSpeed` 5 and
        // a frame of 0.02 seconds moves 0.2, and 9 is left.
        const Vec3 shove = _force * Time::deltaTime();
        _force = Lerp(_force, Vec3{}, _forceSpeed * Time::deltaTime());
        controller().Move(shove);
    }
    // Without `_stopRotateOnStopMove` the model finishes its turn after the input has stopped.
    if (blocker.isBlocked() || (_stopRotateOnStopMove && !_isMoving)) return;
    TurnToward(rotateModel(), _rotationDestination, _angularSpeed.Value());
}

void CharacterControllerMovement::Destroying() {
    _speed.Dispose();
    _angularSpeed.Dispose();
    blocker.Dispose();
}

void CharacterControllerMovement::Move(Vec3 input) {
    if (!handler()->IsEnabled() || blocker.isBlocked()) return;
    _rotationDestination = Facing(GetDirection(input));
    const Vec3 delta = GetMoveFrameDelta(input);
    controller().Move(delta);
    onMove.Dispatch(delta);
}

void CharacterControllerMovement::OnStopMove() {
    _isMoving = false;
    onStopMove.Dispatch();
}

Vec3 CharacterControllerMovement::GetDirection(Vec3 input) const {
    if (!_useCamera) return input;
    Vec3 direction =
        SeenFrom(handler()->cam().transform(), {input.x, input.z}, controller().transform().up());
    // Pulls a walking character down. The speed is applied afterwards, so at speed 4 this adds 4
    // units per second downward.
    if (!controller().isGrounded()) direction.y -= 1;
    return direction;
}

}  // namespace idle
