#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// A capsule that goes only where `Move` takes it: along walls, up steps and gentle slopes. Nothing pushes
/// it, and it has no weight.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Class<CharacterController>& type);

    void Move(Vec3 motion);

    /// Whether the last move ended on walkable ground.
    bool isGrounded() const { return _isGrounded; }
    /// How fast its moves have taken it in this frame or, until it has moved in this one, in the last.
    Vec3 velocity() const;

    float highestStep = 0.3f;
    /// In degrees.
    float steepestSlope = 45;

private:
    bool isSteered() const override { return true; }

    bool _isGrounded = false;
    Vec3 _velocity;
    std::uint64_t _moveFrame = 0;
};

}  // namespace engine
