/*
 * Turns models about their parent's up axis, in `LateTick`, after the moves made in `Tick`. Two of
 * the components snap to a direction through `Face`, while the velocity one turns at a limited
 * speed.
 */
#include "idle/walker_extras/turners.hpp"

#include "idle/movement/steering.hpp"
#include "idle/walker/vector_math.hpp"

namespace idle {
namespace {

void Face(Transform& model, Vec3 direction) {
    const Vec3 up = ParentUp(model);
    const Vec3 level = Normalized(ProjectOnPlane(direction, up));
    // A direction along the up axis leaves nothing once it is flattened, and the model then keeps
    // its rotation.
    if (level != Vec3{}) model.SetRotation(RotationFacing(level, up));
}

}  // namespace

void TurnTowardControllerVelocity::Describe(Class<TurnTowardControllerVelocity>& type) {
    type.Field("_controller", &TurnTowardControllerVelocity::_controller).Required();
    type.Field("_turnSpeed", &TurnTowardControllerVelocity::_turnSpeed).Range(0);
    type.Field("_fallOffAngle", &TurnTowardControllerVelocity::_fallOffAngle).Range(1, 180);
    type.Field("_useMovementVelocity", &TurnTowardControllerVelocity::_useMovementVelocity);
}

void TurnTowardControllerVelocity::LateTick() {
    const Vec3 up = ParentUp(transform());
    // Flattened onto the plane across `up`, so that rising or falling does not affect the heading.
    const Vec3 velocity = ProjectOnPlane(
        _useMovementVelocity ? _controller->GetMovementVelocity() : _controller->GetVelocity(), up);
    const float angle = VectorMath::GetAngle(transform().forward(), velocity, up);
    if (angle == 0) return;
    // The largest turn for this frame, which shrinks as the angle closes. At 500 degrees per
    // second, a fall-off of 90 and 45 degrees to go, the rate is 250, or 5 degrees in a frame of
    // 0.02 seconds.
    const float most = _turnSpeed * Clamp01(std::abs(angle) / _fallOffAngle) * Time::deltaTime();
    // The clamp keeps the sign of the angle and stops the turn from passing the velocity's
    // direction. Multiplying on the left applies the turn about `up` in world space.
    transform().SetRotation(TurnAbout(std::clamp(angle, -most, most), up) * transform().rotation());
}

void TurnTowardCameraDirection::Describe(Class<TurnTowardCameraDirection>& type) {
    type.Field("_cameraController", &TurnTowardCameraDirection::_cameraController).Required();
}

void TurnTowardCameraDirection::LateTick() {
    Face(transform(), _cameraController->facingDirection());
}

void TurnTowardTransformDirection::Describe(Class<TurnTowardTransformDirection>& type) {
    type.Field("_target", &TurnTowardTransformDirection::_target).Required();
}

void TurnTowardTransformDirection::LateTick() {
    Face(transform(), _target->forward());
}

}  // namespace idle
