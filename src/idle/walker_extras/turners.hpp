#pragma once

#include "idle/walker_extras/camera_controller.hpp"

// These turn their own object about its parent's up axis.
namespace idle {

class TurnTowardControllerVelocity : public Component {
public:
    static void Describe(Class<TurnTowardControllerVelocity>& type);

private:
    void LateTick() override;

    Ref<Controller> _controller;
    /// Degrees per second. It falls off to nothing over the last `_fallOffAngle` degrees.
    float _turnSpeed = 500;
    float _fallOffAngle = 90;
    bool _useMovementVelocity = false;
};

class TurnTowardCameraDirection : public Component {
public:
    static void Describe(Class<TurnTowardCameraDirection>& type);

private:
    void LateTick() override;

    Ref<CameraController> _cameraController;
};

class TurnTowardTransformDirection : public Component {
public:
    static void Describe(Class<TurnTowardTransformDirection>& type);

private:
    void LateTick() override;

    Ref<Transform> _target;
};

}  // namespace idle
