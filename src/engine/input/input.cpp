/*
 * Puts two faces on one `InputState` service: `Input` reads the snapshot of the current frame, and
 * `InputFeed` queues reports of what the player does. A report reaches the snapshot only when
 * `InputState::Step` takes it from the queue, so feeding does not alter what the running frame
 * reads. The cursor lock bypasses the queue and changes at once.
 */
#include "engine/input/input.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/input_state.hpp"
#include "engine/runtime/service.hpp"

namespace engine {
namespace {

InputState& state() {
    return Service<InputState>();
}

const InputState::Snapshot& now() {
    return state().now();
}

float ReadAxis(std::string_view name, Vec2 keys) {
    constexpr float pixelsPerMouseUnit = 10;
    constexpr float stickSlack = 0.15f;

    // The stick counts only while the keys give exactly zero and its tilt is longer than 0.15;
    // (0.1, 0.1) has length 0.14 and is dropped. Smoothed keys still gliding back to zero hold the
    // stick off until they arrive.
    const Vec2 walk = keys == Vec2() && glm::length(now().leftStick) > stickSlack ? now().leftStick : keys;
    if (name == "Horizontal") return walk.x;
    if (name == "Vertical") return walk.y;
    if (name == "Mouse X") return now().mouseMotion.x / pixelsPerMouseUnit;
    if (name == "Mouse Y") return now().mouseMotion.y / pixelsPerMouseUnit;
    if (name == "Joystick X") return now().rightStick.x;
    if (name == "Joystick Y") return now().rightStick.y;
    throw std::invalid_argument(fmt::format("there is no input axis \"{}\"", name));
}

}  // namespace

namespace Input {

bool IsKeyHeld(Key key) {
    return now().IsHeld(key);
}

bool WasKeyPressed(Key key) {
    // True for one frame only, because `Step` copies the keys to `keysBefore` before it applies
    // new reports.
    return now().IsHeld(key) && !now().WasHeld(key);
}

float SmoothedAxis(std::string_view name) {
    return ReadAxis(name, now().smoothedKeys);
}

float RawAxis(std::string_view name) {
    return ReadAxis(name, now().keyDirection());
}

Vec2 mousePosition() {
    return now().mousePosition;
}

float wheel() {
    return now().wheel;
}

std::span<const Touch> touches() {
    return now().touches;
}

bool isCursorLocked() {
    return state().cursorLocked;
}

void SetCursorLocked(bool locked) {
    state().cursorLocked = locked;
}

}  // namespace Input

namespace InputFeed {

void MoveMouse(Vec2 position) {
    state().Queue(InputState::MouseMove{position});
}

void NudgeMouse(Vec2 motion) {
    state().Queue(InputState::MouseNudge{motion});
}

void TurnWheel(float notches) {
    state().Queue(InputState::WheelTurn{notches});
}

void SetKey(Key key, bool down) {
    state().Queue(InputState::KeyChange{key, down});
}

void MoveStick(GamepadStick stick, Vec2 tilt) {
    state().Queue(InputState::StickMove{stick, tilt});
}

void BeginTouch(int id, Vec2 position) {
    state().Queue(Touch{id, TouchPhase::Began, position});
}

void MoveTouch(int id, Vec2 position) {
    state().Queue(Touch{id, TouchPhase::Moved, position});
}

void EndTouch(int id, Vec2 position) {
    state().Queue(Touch{id, TouchPhase::Ended, position});
}

void ReleaseAll() {
    // Queued like the rest, so reports made earlier still take effect first.
    state().Queue(InputState::FocusLoss{});
}

}  // namespace InputFeed
}  // namespace engine
