/*
 * Keeps the view as a heading and an elevation in degrees, adds turns to them and writes them out
 * as local angles. Input goes through smoothing and speed before it reaches `Turn`; the
 * third-person variant then adds a second turn from the controller's sideways motion.
 */
#include "idle/walker_extras/camera_controller.hpp"

#include "idle/movement/steering.hpp"

namespace idle {

void CameraController::Describe(Class<CameraController>& type) {
    type.Field("_speed", &CameraController::_speed);
    type.Field("_upperLimit", &CameraController::_upperLimit).Range(0, 89);
    type.Field("_lowerLimit", &CameraController::_lowerLimit).Range(0, 89);
    type.Field("_smoothing", &CameraController::_smoothing).Range(0);
}

Vec3 CameraController::facingDirection() const {
    return Normalized(ProjectOnPlane(transform().forward(), ParentUp(transform())));
}

void CameraController::Created() {
    const Vec3 angles = transform().localAngles();
    // Heading and elevation are still 0 here, so this turn takes over the object's own rotation,
    // within the limits. Without it the first tick would snap the view to zero.
    Turn({angles.y, AngleGap(angles.x, 0)});
}

void CameraController::Tick() {
    const Vec2 wanted = Own(_input).turn();
    // 0 needs its own case, since a blend by a share of 0 would never leave the old value.
    _turn = _smoothing > 0 ? Lerp(_turn, wanted, _smoothing * Time::deltaTime()) : wanted;
    Turn(_turn * _speed * Time::deltaTime());
}

void CameraController::Turn(Vec2 angles) {
    _heading = std::fmod(_heading + angles.x, 360.0f);
    // Keeps the heading from growing without end; 350 plus 20 becomes 10.
    _elevation = std::clamp(_elevation + angles.y, -_lowerLimit, _upperLimit);
    transform().SetLocalAngles({-_elevation, _heading, 0});
}

void ThirdPersonCameraController::Describe(Class<ThirdPersonCameraController>& type) {
    type.Base<CameraController>();
    type.Field("_controller", &ThirdPersonCameraController::_controller).Required();
    type.Field("_followSpeed", &ThirdPersonCameraController::_followSpeed).Range(0);
    type.Field("_fullSpeed", &ThirdPersonCameraController::_fullSpeed).Range(0.001);
}

void ThirdPersonCameraController::Tick() {
    CameraController::Tick();
    // Walking straight toward or away from the view gives 0. At 3.5 to the right with a
    // `_fullSpeed` of 7 this is 0.5, so a `_followSpeed` of 120 turns 60 degrees per second.
    const float across = glm::dot(_controller->GetMovementVelocity(), transform().right()) / _fullSpeed;
    Turn({std::clamp(across, -1.0f, 1.0f) * _followSpeed * Time::deltaTime(), 0});
}

}  // namespace idle
