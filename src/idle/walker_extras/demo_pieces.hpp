#pragma once

#include "engine/input/keys.hpp"
#include "idle/prelude.hpp"

namespace engine {
class Light;
class Text;
}  // namespace engine

namespace idle {

/// Switches a light's shadows.
class DisableShadows : public Component {
public:
    static void Describe(Class<DisableShadows>& type);

    void SetShadows(bool shadows);

private:
    Ref<Light> _light;
};

/// Shows the frames per second, averaged over an interval.
class FPSCounter : public Component {
public:
    static void Describe(Class<FPSCounter>& type);

private:
    void Tick() override;

    Ref<Text> _label;
    float _interval = 1;

    int _frames = 0;
    float _elapsed = 0;
};

class MouseCursorLock : public Component {
public:
    static void Describe(Class<MouseCursorLock>& type);

private:
    void Starting() override;
    void Tick() override;

    bool _lockAtStart = true;
    Key _lockKey = Key::MouseLeft;
    Key _unlockKey = Key::Escape;
};

class RotateObject : public Component {
public:
    static void Describe(Class<RotateObject>& type);

private:
    void Tick() override;

    /// Degrees per second, about one of its own axes.
    float _speed = 20;
    Vec3 _axis = Axis::up;
};

}  // namespace idle
