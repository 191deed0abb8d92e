/*
 * Translates SDL events into calls on the engine's InputFeed. FeedInput picks the handler by event
 * type, and positions are turned from SDL's downward y axis to an upward one and scaled to pixels.
 * Keys, mouse buttons and the gamepad's button all go through SetKey, which drops those without an
 * engine equivalent.
 */
#include "platform/input_events.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"

namespace platform {
namespace {

using namespace engine;

// Letters are mapped by their distance from A, so D is Key::A + 3; the engine's Key must therefore
// list A to Z in unbroken order. Scancodes stand for places on the keyboard, so the walking keys
// stay together on other layouts.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

Key MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

void SetKey(Key key, Uint8 state) {
    if (key != Key::None) InputFeed::SetKey(key, state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Vec2 windowPixels) {
    // A touchpad reports fingers too, but works through the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID ||
        SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto id = static_cast<int>(finger.fingerId);
    // SDL gives fingers as fractions of the window from its top left: (0.25, 0.25) in 400x800
    // pixels becomes (100, 600).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * windowPixels;
    if (finger.type == SDL_FINGERDOWN) InputFeed::BeginTouch(id, position);
    if (finger.type == SDL_FINGERMOTION) InputFeed::MoveTouch(id, position);
    if (finger.type == SDL_FINGERUP) InputFeed::EndTouch(id, position);
}

/// A gamepad that has gone reads as centred.
void FeedSticks(SDL_GameController* gamepad) {
    const auto tilt = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // An axis runs from -32768 to 32767, so the result stays within -1 and 1. SDL counts down
        // as positive, hence the minus; it acts on an int, so even -32768 does not overflow.
        return Vec2(SDL_GameControllerGetAxis(gamepad, x), -SDL_GameControllerGetAxis(gamepad, y)) / 32768.0f;
    };
    InputFeed::MoveStick(GamepadStick::Left, tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    InputFeed::MoveStick(GamepadStick::Right, tilt(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
    const Vec2 density = windowPixels / windowPoints;
    const auto moveMouse = [&](int x, int y) {
        // Aims at the middle of the point. In a window of 400x300 points and 800x600 pixels, (10,
        // 20) becomes (10.5, 279.5) and then (21, 559).
        InputFeed::MoveMouse((Vec2(x, windowPoints.y - y) + Vec2(0.5f, -0.5f)) * density);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are skipped, as the same touch
            // comes in as a finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // A locked cursor has no useful position, so the relative motion is passed on instead.
            if (Input::isCursorLocked())
                return InputFeed::NudgeMouse(Vec2(event.motion.xrel, -event.motion.yrel) * density);
            return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes first, so that the press is seen where it happened.
            if (!Input::isCursorLocked()) moveMouse(event.button.x, event.button.y);
            return SetKey(MouseKey(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return SetKey(KeyAt(event.key.keysym.scancode), event.key.state);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, windowPixels);
        // A gamepad sends axis and button events only once it is open. Here `which` is a device
        // index, whereas in the axis events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: return FeedSticks(nullptr);
        case SDL_CONTROLLERAXISMOTION: return FeedSticks(SDL_GameControllerFromInstanceID(event.caxis.which));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return SetKey(event.cbutton.button == SDL_CONTROLLER_BUTTON_A ? Key::GamepadButton : Key::None,
                          event.cbutton.state);
    }
}

}  // namespace platform
