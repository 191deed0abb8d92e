#pragma once

#include "idle/walker/controller.hpp"
#include "idle/walker_extras/camera_input.hpp"

namespace idle {

/// Turns its object by the `CameraInput` on it. A camera placed behind it, as a child, orbits.
class CameraController : public Component {
public:
    static void Describe(Class<CameraController>& type);

    /// Where it looks, leaving out how far up or down.
    Vec3 facingDirection() const;

protected:
    void Created() override;
    void Tick() override;

    /// In degrees, to the right and upward.
    void Turn(Vec2 angles);

private:
    /// Degrees per second at full input.
    float _speed = 250;
    float _upperLimit = 60;
    float _lowerLimit = 60;
    /// The share of a change of input that is followed per second; 0 follows at once.
    float _smoothing = 0;

    Ref<CameraInput> _input;
    Vec2 _turn;
    float _heading = 0;
    float _elevation = 0;
};

/// Also swings round behind a controller that walks across the view.
class ThirdPersonCameraController : public CameraController {
public:
    static void Describe(Class<ThirdPersonCameraController>& type);

private:
    void Tick() override;

    Ref<Controller> _controller;
    /// Degrees per second, when the controller walks straight across at `_fullSpeed`.
    float _followSpeed = 120;
    float _fullSpeed = 7;
};

}  // namespace idle
