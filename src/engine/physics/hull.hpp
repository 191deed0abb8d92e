#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider_shape.hpp"
#include "engine/scene/layers.hpp"

// Private to engine/physics: this is where Bullet comes in.
namespace engine {

class Collider;
class RigidBody;

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// What stands for one collider in the simulation.
class Hull : public btRigidBody {
public:
    enum class Role {
        Scenery,  ///< stands where it is put
        Steered,  ///< the same, but noticed by triggers
        Dynamic,  ///< moved by the simulation
    };

    /// All that takes a new hull to change.
    struct Build {
        ColliderShape shape;
        Role role = Role::Scenery;
        bool isTrigger = false;

        bool Matches(const Build& other) const;
    };

    Hull(Collider& collider, const Build& build);

    static Hull& Of(const btCollisionObject* object) { return *static_cast<Hull*>(object->getUserPointer()); }

    const btConvexShape& convex() const { return *_convex; }
    RigidPose pose() const;
    void Place(const RigidPose& pose);

    /// Whether the two notice each other, be it only as a trigger does.
    bool Meets(const Hull& other) const;
    bool IsStoppedBy(const Hull& other) const;

    Collider& collider;
    const Build build;
    int layer = 0;
    LayerMask collidesWith;
    /// The body it is part of, if any; parts of one body do not collide.
    const RigidBody* body = nullptr;
    /// Whether it has turned up or been moved, other than by its own velocity, since the last step.
    bool isFresh = true;
    /// The hulls that turned up inside this one, and that it passes through on its way out.
    std::vector<Hull*> intruders;

private:
    std::unique_ptr<btConvexShape> _convex;
};

}  // namespace engine
