#pragma once

#include <span>
#include <string_view>

#include "engine/input/keys.hpp"
#include "engine/math/math.hpp"

namespace engine {

/// A contact with the screen. Positions are screen pixels, counted from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< since the last frame

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame.
namespace Input {

/// Mouse buttons are keys too: `WasKeyPressed(Key::MouseLeft)`.
bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

/// "Horizontal", "Vertical": -1 to 1, from arrows and WASD (smoothed) or the gamepad's left stick.
/// "Mouse X", "Mouse Y": this frame's motion in tens of pixels, also while the cursor is locked.
/// "Joystick X", "Joystick Y": -1 to 1, from the gamepad's right stick.
/// Any other name throws.
float SmoothedAxis(std::string_view name);
/// The same without smoothing.
float RawAxis(std::string_view name);

Vec2 mousePosition();
/// Notches turned in this frame; away from the player is positive.
float wheel();

/// Oldest first. A lifted finger stays for one frame, as `Ended`. The mouse is never among them.
std::span<const Touch> touches();

/// A locked cursor is hidden and stays in the window.
bool isCursorLocked();
void SetCursorLocked(bool locked);

}  // namespace Input

/// Where a window, a test or a bot reports what the player does. Reports are queued and take effect in
/// the next frames, in order; a press and its release never share a frame, so no tap is too quick to see.
namespace InputFeed {

void MoveMouse(Vec2 position);
/// For a locked cursor, which has motion but no new position.
void NudgeMouse(Vec2 motion);
void TurnWheel(float notches);
/// Repeats of a held key are ignored.
void SetKey(Key key, bool down);
void MoveStick(GamepadStick stick, Vec2 tilt);

/// A device that makes up mouse events for its touches must not report those.
void BeginTouch(int id, Vec2 position);
void MoveTouch(int id, Vec2 position);
void EndTouch(int id, Vec2 position);

/// Lets go of every key and cancels every touch, as when the window loses the focus. Nothing is clicked.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
