#include "engine/physics/hull.hpp"

namespace engine {
namespace {

/// Bullet rounds a box's edges by this much. Its default would leave a groove between two boxes in a row.
constexpr float boxMargin = 0.002f;

std::unique_ptr<btConvexShape> MakeConvex(const ColliderShape& shape) {
    const Vec3 half = shape.halfSize;
    if (shape.kind == ColliderShape::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(std::min(boxMargin, shape.innerRadius() / 2));
        return box;
    }
    if (half.y <= half.x) return std::make_unique<btSphereShape>(half.x);
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

}  // namespace

bool Hull::Build::Matches(const Build& other) const {
    // Turning an object disturbs the last digits of its scale.
    const float change = glm::distance(shape.halfSize, other.shape.halfSize);
    return change < 0.0001f && role == other.role && isTrigger == other.isTrigger;
}

Hull::Hull(Collider& collider, const Build& build)
    : btRigidBody(0, nullptr, nullptr), collider(collider), build(build), _convex(MakeConvex(build.shape)) {
    setUserPointer(this);
    setCollisionShape(_convex.get());
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    setFriction(1);

    int flags = build.isTrigger ? CF_NO_CONTACT_RESPONSE : 0;
    if (build.role == Role::Scenery) flags |= CF_STATIC_OBJECT;
    if (build.role == Role::Steered) flags |= CF_KINEMATIC_OBJECT;
    if (build.role != Role::Scenery) setActivationState(DISABLE_DEACTIVATION);
    if (build.role == Role::Dynamic) {
        btVector3 inertia;
        _convex->calculateLocalInertia(1, inertia);
        setMassProps(1, inertia);
    }
    setCollisionFlags(flags);
}

RigidPose Hull::pose() const {
    const btQuaternion turn = getWorldTransform().getRotation();
    return {FromBullet(getWorldTransform().getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

void Hull::Place(const RigidPose& pose) {
    setWorldTransform(ToBullet(pose));
    // Or Bullet would take the jump for a velocity, and hand that on to whatever it touches.
    setInterpolationWorldTransform(getWorldTransform());
    updateInertiaTensor();
}

bool Hull::Meets(const Hull& other) const {
    if (&other == this || !collidesWith.Has(other.layer) || (body && body == other.body)) return false;
    const auto passes = [](const Hull& a, const Hull& b) {
        return std::ranges::find(a.intruders, &b) != a.intruders.end();
    };
    return !passes(*this, other) && !passes(other, *this);
}

bool Hull::IsStoppedBy(const Hull& other) const {
    return !build.isTrigger && !other.build.isTrigger && Meets(other);
}

}  // namespace engine
