#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// Tells a `CameraController` how fast to turn: x to the right and y upward, 1 being its full speed.
class CameraInput : public Component {
public:
    static void Describe(Class<CameraInput>& type);

    Vec2 turn() const { return Read() * Vec2(_invertHorizontal ? -1 : 1, _invertVertical ? -1 : 1); }

protected:
    virtual Vec2 Read() const = 0;

private:
    bool _invertHorizontal = false;
    bool _invertVertical = false;
};

/// The same motion of the mouse gives the same turn at any frame rate.
class CameraMouseInput : public CameraInput {
public:
    static void Describe(Class<CameraMouseInput>& type);

private:
    Vec2 Read() const override;

    float _multiplier = 0.01f;
};

/// The gamepad's right stick.
class CameraJoystickInput : public CameraInput {
public:
    static void Describe(Class<CameraJoystickInput>& type);

private:
    Vec2 Read() const override;

    float _deadZone = 0.2f;
};

}  // namespace idle
