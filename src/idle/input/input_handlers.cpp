/*
 * Reads the keys or the on-screen stick and lays the two axes out as x and z of a vector. Both
 * sources pass through `Oriented`, so the scene's settings apply to them alike.
 */
#include "idle/input/input_handlers.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"

namespace idle {
namespace {

Vec2 keyAxes() {
    return {Input::SmoothedAxis("Horizontal"), Input::SmoothedAxis("Vertical")};
}

}  // namespace

void AxesInputHandler::Describe(Class<AxesInputHandler>& type) {
    type.Base<InputHandler>();
    type.Field("_inverse", &AxesInputHandler::_inverse);
    type.Field("_inverseAxis", &AxesInputHandler::_inverseAxis);
}

Vec3 AxesInputHandler::Oriented(Vec2 axes) const {
    if (_inverse) axes = -axes;
    // The swap follows the negation: with both set, (1, 0) turns into (-1, 0) and then (0, -1).
    if (_inverseAxis) std::swap(axes.x, axes.y);
    return {axes.x, 0, axes.y};
}

Vec3 KeyboardInputHandler::GetInput() const {
    return Oriented(keyAxes());
}

void SimpleJoystickDynamicHandler::Describe(Class<SimpleJoystickDynamicHandler>& type) {
    type.Base<AxesInputHandler>();
    type.Field("_dynamicJoystick", &SimpleJoystickDynamicHandler::_dynamicJoystick).Required();
    type.Field("_raycastTargetImage", &SimpleJoystickDynamicHandler::_raycastTargetImage).Required();
}

Vec3 SimpleJoystickDynamicHandler::GetInput() const {
    // A diagonal tilt of (1, 1) is about 1.41 long and is cut to about 0.71 on each axis, so it is
    // no faster than a straight one.
    return ClampLength(Oriented(_dynamicJoystick->tilt()), 1);
}

void SimpleJoystickDynamicHandler::OnEnableHandle() {
    _raycastTargetImage->raycastTarget = true;
}

void SimpleJoystickDynamicHandler::OnDisableHandle() {
    _raycastTargetImage->raycastTarget = false;
}

Vec3 StickOrKeysInputHandler::GetInput() const {
    const Vec3 stick = SimpleJoystickDynamicHandler::GetInput();
    // The two are not added up: any tilt at all overrides the keys.
    return stick != Vec3{} ? stick : Oriented(keyAxes());
}

}  // namespace idle
