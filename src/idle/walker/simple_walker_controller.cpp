/*
 * Turns two-axis input into a velocity for the mover in two stages. `EnterInput` works out the
 * wanted velocity and keeps it; each physics step then blends the current velocity toward it and
 * passes the result on. The getters report what `EnterInput` last asked for, not the blended
 * velocity that drives the body.
 */
#include "idle/walker/simple_walker_controller.hpp"

#include "engine/render/camera.hpp"
#include "idle/movement/steering.hpp"
#include "idle/walker/vector_math.hpp"

namespace idle {

void SimpleWalkerController::Describe(Class<SimpleWalkerController>& type) {
    type.Field("_gravity", &SimpleWalkerController::_gravity);
    type.Field("_friction", &SimpleWalkerController::_friction).Required().Range(0);
    type.Field("_brakeSpeed", &SimpleWalkerController::_brakeSpeed).Required().Range(0);
    type.Field("_idleSpeedMultiplier", &SimpleWalkerController::_idleSpeedMultiplier);
    type.Field("_speed", &SimpleWalkerController::_speed);
    type.Field("_forceForwardMovement", &SimpleWalkerController::_forceForwardMovement);
    type.Field("_rotateModel", &SimpleWalkerController::_rotateModel);
    type.Field("_mover", &SimpleWalkerController::_mover);
    type.Field("_cameraTransform", &SimpleWalkerController::_cameraTransform);
}

Transform& SimpleWalkerController::cameraTransform() const {
    // Found on first need and then kept, so a later change of main camera is not followed while
    // this one is set.
    if (!_cameraTransform) _cameraTransform = Camera::main()->transform();
    return *_cameraTransform;
}

void SimpleWalkerController::EnterInput(Vec2 input) {
    // Stored before the direction is worked out, because `GetForwardDirection` reads it to tell
    // whether there is input.
    _currentInput = input;
    _inputVelocity = CalculateMovementDirection(input) * movementSpeed();
    lastVelocity = _inputVelocity;
    mover().SetExtendSensorRange(IsGrounded());
}

void SimpleWalkerController::PhysicsTick() {
    // Worked out again every step, since the model may have turned since the last input.
    if (_forceForwardMovement) _inputVelocity = GetForwardDirection() * movementSpeed();
    // Only the lengths are compared: a turn at equal speed uses `_friction`. Slowing from 6 to 2
    // in a straight line with a `_brakeSpeed` of 5 and a step of 0.02 closes a tenth of the gap,
    // giving 5.6.
    const float rate = SqrLength(_currentVelocity) > SqrLength(_inputVelocity) ? _brakeSpeed : _friction;
    _currentVelocity = Lerp(_currentVelocity, _inputVelocity, rate * Time::physicsStepTime);
    mover().SetVelocity(_currentVelocity);
}

void SimpleWalkerController::HandleMomentum() {
    momentum = VectorMath::IncrementVectorTowardTargetVector(momentum, _friction, Time::physicsStepTime, {});
}

void SimpleWalkerController::OnGroundContactRegained() {
    OnLand.Invoke(momentum);
}

Vec3 SimpleWalkerController::CalculateMovementDirection(Vec2 input) const {
    return _forceForwardMovement ? GetForwardDirection() : SeenFrom(cameraTransform(), input, tr().up());
}

Vec3 SimpleWalkerController::GetForwardDirection() const {
    // This is the squared length, so input shorter than about 0.32 counts as idle: 0.3 gives 0.09
    // and walks slowly, 0.4 gives 0.16 and walks at full speed.
    const bool isIdle = glm::dot(_currentInput, _currentInput) <= 0.1f;
    return _rotateModel->forward() * (isIdle ? _idleSpeedMultiplier : 1);
}

}  // namespace idle
