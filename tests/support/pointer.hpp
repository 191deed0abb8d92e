#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/handler.hpp"
#include "engine/scene/scene_object.hpp"

namespace support {

/// The middle of an object's rectangle if it is on a canvas, else its position as the main camera sees it.
engine::Vec2 ScreenPointOf(const engine::SceneObject& object);

/// A player's hand. It goes through the input feed alone, and steps frames as it acts.
class Pointer {
public:
    enum class Device { Mouse, Touch };

    /// `step` runs one frame; by default, 1/60 s of the current runtime.
    explicit Pointer(Device device = Device::Mouse, engine::Action step = {});

    // One frame each.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void TurnWheel(engine::Vec2 point, float notches);
    void SetKey(engine::Key key, bool down);

    void Tap(engine::Vec2 point);
    /// Taps where the object is, whatever lies over it.
    void Tap(const engine::SceneObject& object) { Tap(ScreenPointOf(object)); }
    /// Presses and moves, but does not let go.
    void Pull(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void HoldKey(engine::Key key, int frames);

private:
    Device _device;
    engine::Action _step;
    engine::Vec2 _position;
};

}  // namespace support
