/*
 * Answers questions about movement and jumping straight from the input devices, keeping no state
 * of its own between calls. The keyboard variant also pushes its axes into a walker on the same
 * object, while the joystick variant only answers when asked.
 */
#include "idle/walker_extras/character_input.hpp"

#include "engine/input/key_names.hpp"
#include "idle/walker/simple_walker_controller.hpp"
#include "idle/walker_extras/dead_zone.hpp"

namespace idle {

void CharacterKeyboardInput::Describe(Class<CharacterKeyboardInput>& type) {
    type.Field("_jumpKey", &CharacterKeyboardInput::_jumpKey);
}

float CharacterKeyboardInput::horizontal() const {
    return Input::RawAxis("Horizontal");
}

float CharacterKeyboardInput::vertical() const {
    return Input::RawAxis("Vertical");
}

bool CharacterKeyboardInput::isJumpPressed() const {
    return Input::IsKeyHeld(_jumpKey);
}

void CharacterKeyboardInput::Starting() {
    // May find none; then `PhysicsTick` does nothing and the input can still be read by others.
    _walker = FindOwn<SimpleWalkerController>();
}

void CharacterKeyboardInput::PhysicsTick() {
    // Sent every step, zeros included, so that letting go of the keys brings the wanted velocity
    // down.
    if (_walker) _walker->EnterInput({horizontal(), vertical()});
}

void CharacterJoystickInput::Describe(Class<CharacterJoystickInput>& type) {
    type.Field("_deadZone", &CharacterJoystickInput::_deadZone).Range(0, 1);
}

float CharacterJoystickInput::horizontal() const {
    // Each axis has its own dead zone: at 0.2, a stick at 0.15 across and 0.9 up gives 0 and 0.9.
    return AxisOutsideDeadZone("Horizontal", _deadZone);
}

float CharacterJoystickInput::vertical() const {
    return AxisOutsideDeadZone("Vertical", _deadZone);
}

bool CharacterJoystickInput::isJumpPressed() const {
    // True for as long as the button is down, not just at the press.
    return Input::IsKeyHeld(Key::GamepadButton);
}

}  // namespace idle
