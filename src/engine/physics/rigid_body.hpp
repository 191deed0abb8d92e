#pragma once

#include "engine/physics/collider_shape.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Data;

/// The world axes that a body may not move along or turn about.
/// In scene data, a list of "PositionX" to "RotationZ", "Position" and "Rotation".
struct Constraints {
    glm::bvec3 position;
    glm::bvec3 rotation;

    static Constraints FreezeAll() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const Constraints&) const = default;

    void Read(const Data& data);
};

/// Lets physics move its object. Its shape is the first collider on that object that is no trigger.
///
/// During `PhysicsTick` the transform holds the simulated pose. For the rest of the frame it lies between the
/// last two steps, so that motion is smooth at any frame rate; setting it then puts the body there at once.
class RigidBody : public Component {
public:
    static void Describe(Class<RigidBody>& type);

    /// In units per second; nothing along a frozen axis.
    Vec3 velocity() const { return _velocity * Vec3(glm::not_(constraints.position)); }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    /// Moved only through its transform. Triggers notice it, and other bodies give way.
    bool isMovedByHand() const { return _isMovedByHand; }

    Constraints constraints;
    bool hasWeight = true;
    /// 0 slides for ever; 1 is rubber.
    float friction = 0;

private:
    friend class PhysicsWorld;

    void Enabled() override;
    void Disabled() override;

    void BeginStep();
    void ShowBetweenSteps(float fraction);
    /// Takes over what others have done to the transform since it was last shown.
    void AdoptOutsideChanges();

    Vec3 _velocity;
    Vec3 _angularVelocity;
    bool _isMovedByHand = false;

    // Local poses.
    RigidPose _before;
    RigidPose _simulated;
    RigidPose _shown;
    bool _isShownBetweenSteps = false;
    bool _wasTeleported = false;
};

}  // namespace engine
