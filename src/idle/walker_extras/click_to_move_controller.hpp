#pragma once

#include <optional>

#include "idle/walker/controller.hpp"
#include "idle/walker/mover.hpp"

namespace engine {
class Camera;
}

namespace idle {

/// What a click is taken to mean: a point on the level of the walker, or the surface under the pointer.
enum class ClickTarget { GroundPlane, Raycast };
EnumNames<ClickTarget> NamesOf(ClickTarget);

/// Walks to where the primary mouse button was clicked, and falls when there is no ground.
class ClickToMoveController : public Controller {
public:
    static void Describe(Class<ClickToMoveController>& type);

    Vec3 GetVelocity() const override { return _movementVelocity - transform().up() * _fallSpeed; }
    Vec3 GetMovementVelocity() const override { return _movementVelocity; }
    bool IsGrounded() const override { return _isGrounded; }

private:
    void Tick() override;
    void PhysicsTick() override;

    std::optional<Vec3> PointUnderMouse() const;
    void Fall();
    void GiveUpIfStuck();
    Vec3 VelocityToTarget();

    float _speed = 10;
    float _gravity = 30;
    float _reachThreshold = 0.01f;
    /// It gives up after this many seconds without having come `_stuckDistance` further.
    float _timeOut = 1;
    float _stuckDistance = 0.05f;
    /// Follows the pointer for as long as the button is down.
    bool _holdToMove = false;
    ClickTarget _clickTarget = ClickTarget::GroundPlane;
    std::optional<LayerMask> _layers;
    Ref<Camera> _camera;

    Ref<Mover> _mover;
    std::optional<Vec3> _target;
    Vec3 _movementVelocity;
    float _fallSpeed = 0;
    bool _isGrounded = false;
    Vec3 _stuckAt;
    float _stuckFor = 0;
};

}  // namespace idle
