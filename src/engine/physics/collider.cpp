/*
 * Registers colliders with the physics world while they are enabled, and turns their local
 * dimensions into shapes measured from the centre in half sizes. worldShape() passes the absolute
 * world scale to ShapeAt, so the overrides need not handle a mirrored object.
 */
#include "engine/physics/collider.hpp"

#include "engine/assets/class.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {
namespace {

constexpr float largest = 10'000;

}  // namespace

void Collider::Describe(Class<Collider>& type) {
    type.Field("center", &Collider::_center);
    type.Field("isTrigger", &Collider::_isTrigger);
}

Ref<RigidBody> Collider::attachedBody() const {
    // A disabled body counts as none, and the search does not go on from it to one higher up.
    const auto body = FindAbove<RigidBody>();
    return body && body->enabled() ? body : nullptr;
}

void Collider::Enabled() {
    physicsWorld().Add(*this);
}

void Collider::Disabled() {
    physicsWorld().Remove(*this);
}

void BoxCollider::Describe(Class<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
}

ColliderShape BoxCollider::ShapeAt(Vec3 scale) const {
    // A size of 2 at scale 3 gives a half size of 3.
    return {ColliderShape::Kind::Box, glm::abs(_size) * scale * 0.5f};
}

void SphereCollider::Describe(Class<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius).Range(0, largest);
}

ColliderShape SphereCollider::ShapeAt(Vec3 scale) const {
    return {ColliderShape::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Class<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius).Range(0, largest);
    type.Field("height", &CapsuleCollider::_height).Range(0, largest);
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // The half height is never less than the radius: radius 0.5 with height 0.6 gives 0.5, which
    // is a sphere.
    return {ColliderShape::Kind::Capsule, {radius, std::max(radius, _height * scale.y / 2), radius}};
}

}  // namespace engine
