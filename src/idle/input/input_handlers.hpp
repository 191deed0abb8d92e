#pragma once

#include "idle/input/input_handler.hpp"

namespace engine {
class Joystick;
class Image;
}  // namespace engine

namespace idle {

/// Reads two axes, which scene data may negate and swap.
class AxesInputHandler : public InputHandler {
public:
    static void Describe(Class<AxesInputHandler>& type);

protected:
    Vec3 Oriented(Vec2 axes) const;

private:
    bool _inverse = false;
    bool _inverseAxis = false;
};

/// Arrows and WASD.
class KeyboardInputHandler : public AxesInputHandler {
public:
    Vec3 GetInput() const override;
};

/// The on-screen stick. While the handler is disabled, touches pass the stick by.
class SimpleJoystickDynamicHandler : public AxesInputHandler {
public:
    static void Describe(Class<SimpleJoystickDynamicHandler>& type);

    Vec3 GetInput() const override;

protected:
    void OnEnableHandle() override;
    void OnDisableHandle() override;

private:
    Ref<Joystick> _dynamicJoystick;
    Ref<Image> _raycastTargetImage;
};

/// The stick while it is pushed, and the keys otherwise.
class StickOrKeysInputHandler : public SimpleJoystickDynamicHandler {
public:
    Vec3 GetInput() const override;
};

}  // namespace idle
