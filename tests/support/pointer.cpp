/*
 * Turns gestures into input feed calls and runs a frame after each change, so the game sees every
 * stage of a gesture. Taps, pulls and drags are built from Press, MoveTo and Release, which share
 * the last position.
 */
#include "support/pointer.hpp"

#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/rect_transform.hpp"

namespace support {

using namespace engine;

Vec2 ScreenPointOf(const SceneObject& object) {
    if (const auto rect = object.FindOwn<RectTransform>()) return rect->screenRect().center();
    return Camera::main()->WorldToScreen(object.transform().position());
}

Pointer::Pointer(Device device, Action step) : _device(device), _step(std::move(step)) {
    // The runtime is looked up at each step, so a pointer still works after a restart.
    if (!_step) _step = [] { Runtime::current().Step(1.0f / 60); };
}

void Pointer::Press(Vec2 point) {
    _position = point;
    if (_device == Device::Touch) {
        InputFeed::BeginTouch(0, point);
    } else {
        // Moved first, so that the button goes down at the new point.
        InputFeed::MoveMouse(point);
        InputFeed::SetKey(Key::MouseLeft, true);
    }
    _step();
}

void Pointer::MoveTo(Vec2 point) {
    _position = point;
    _device == Device::Touch ? InputFeed::MoveTouch(0, point) : InputFeed::MoveMouse(point);
    _step();
}

void Pointer::Release() {
    // A touch ends where it last was; the mouse simply stays there.
    _device == Device::Touch ? InputFeed::EndTouch(0, _position) : InputFeed::SetKey(Key::MouseLeft, false);
    _step();
}

void Pointer::TurnWheel(Vec2 point, float notches) {
    InputFeed::MoveMouse(point);
    InputFeed::TurnWheel(notches);
    _step();
}

void Pointer::SetKey(Key key, bool down) {
    InputFeed::SetKey(key, down);
    _step();
}

void Pointer::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Pointer::Pull(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because Press has spent a frame at `from`. From x = 0 to 100 in 10 frames it
    // visits 10, 20 and so on to exactly 100. With no frames it never leaves `from`.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}

void Pointer::Drag(Vec2 from, Vec2 to, int frames) {
    Pull(from, to, frames);
    Release();
}

void Pointer::HoldKey(Key key, int frames) {
    for (int frame = 0; frame < frames; ++frame) SetKey(key, true);
    SetKey(key, false);
}

}  // namespace support
