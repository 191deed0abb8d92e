#pragma once

#include "core/modifiers/modified_value.hpp"
#include "idle/walker/controller.hpp"
#include "idle/walker/mover.hpp"

namespace idle {

/// Walks on the flat, relative to the camera: no ground check, no gravity, no momentum.
class SimpleWalkerController : public Controller {
public:
    static void Describe(Class<SimpleWalkerController>& type);

    ModifiedValue<float>& speed() { return _speed; }
    float movementSpeed() const { return _speed.Value(); }
    float gravity() const { return _gravity; }
    Mover& mover() const { return Own(_mover); }
    Transform& tr() const { return mover().rig().transform(); }
    /// The main camera's, unless another is given.
    Transform& cameraTransform() const;

    /// Sets the wanted velocity, which the body then approaches step by step.
    void EnterInput(Vec2 input);

    /// The wanted velocity.
    Vec3 GetVelocity() const override { return lastVelocity; }
    Vec3 GetMovementVelocity() const override { return lastVelocity; }
    bool IsGrounded() const override { return false; }

    // For a walker that keeps momentum; this one never does, so nothing calls them.
    /// Runs `momentum` down toward nothing at `_friction` units per second, over one physics step.
    void HandleMomentum();
    /// Tells those who listen to `OnLand`, with the momentum of the moment.
    void OnGroundContactRegained();

    Vec3 momentum;

private:
    void PhysicsTick() override;
    void Destroying() override { _speed.Dispose(); }

    Vec3 CalculateMovementDirection(Vec2 input) const;
    Vec3 GetForwardDirection() const;

    float _gravity = 0;
    // The share of the gap to the wanted velocity that is closed per second, speeding up and slowing down.
    float _friction = 0;
    float _brakeSpeed = 0;
    float _idleSpeedMultiplier = 0.25f;
    ModifiedValue<float> _speed;
    /// Always walks where `_rotateModel` faces; without input, only slower.
    bool _forceForwardMovement = false;
    Ref<Transform> _rotateModel;
    mutable Ref<Mover> _mover;
    mutable Ref<Transform> _cameraTransform;

    Vec3 lastVelocity;
    Vec2 _currentInput;
    Vec3 _inputVelocity;
    Vec3 _currentVelocity;
};

}  // namespace idle
