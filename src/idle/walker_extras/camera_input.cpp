/*
 * Supplies the turn rate for a camera from a mouse or a stick. Each `Read` gives the raw rate, and
 * `turn` in the base class applies the inversion.
 */
#include "idle/walker_extras/camera_input.hpp"

#include "idle/walker_extras/dead_zone.hpp"

namespace idle {

void CameraInput::Describe(Class<CameraInput>& type) {
    type.Field("_invertHorizontal", &CameraInput::_invertHorizontal);
    type.Field("_invertVertical", &CameraInput::_invertVertical);
}

void CameraMouseInput::Describe(Class<CameraMouseInput>& type) {
    type.Base<CameraInput>();
    type.Field("_multiplier", &CameraMouseInput::_multiplier);
}

Vec2 CameraMouseInput::Read() const {
    // No time has passed, so there is no rate to give and nothing to divide by.
    if (Time::deltaTime() <= 0) return {};
    // `CameraController` multiplies by the frame time again, which cancels this division. A motion
    // of 5 at 0.01 and a speed of 250 turns 12.5 degrees without smoothing.
    return Vec2(Input::RawAxis("Mouse X"), Input::RawAxis("Mouse Y")) * _multiplier / Time::deltaTime();
}

void CameraJoystickInput::Describe(Class<CameraJoystickInput>& type) {
    type.Base<CameraInput>();
    type.Field("_deadZone", &CameraJoystickInput::_deadZone).Range(0, 1);
}

Vec2 CameraJoystickInput::Read() const {
    return {AxisOutsideDeadZone("Joystick X", _deadZone), AxisOutsideDeadZone("Joystick Y", _deadZone)};
}

}  // namespace idle
