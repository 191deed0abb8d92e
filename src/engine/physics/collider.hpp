#pragma once

#include <span>

#include "engine/physics/collider_shape.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
};

/// Valid for the length of the event.
struct Collision {
    Ref<Collider> other;
    std::span<const ContactPoint> contacts;
};

/// A shape that casts hit and bodies run into, while it is enabled. It follows its transform, scale included;
/// its object's layer decides what it collides with. Its dimensions are local.
class Collider : public Component {
public:
    static void Describe(Class<Collider>& type);

    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }
    /// A trigger stops nothing, and notices bodies and character controllers.
    bool isTrigger() const { return _isTrigger; }

    ColliderShape worldShape() const { return ShapeAt(glm::abs(transform().worldScale())); }
    RigidPose worldPose() const { return {transform().PointToWorld(_center), transform().rotation()}; }
    Bounds bounds() const { return worldShape().BoundsAt(worldPose()); }
    /// The enabled body on its object or the nearest one above it.
    Ref<RigidBody> attachedBody() const;

    // Raised on both colliders, at the end of a physics step.
    Event<const Collision&> collisionEntered;
    Event<const Collision&> collisionStayed;
    Event<Ref<Collider>> triggerEntered;
    /// Also when the other has been switched off, or destroyed (it is null then).
    Event<Ref<Collider>> triggerExited;

protected:
    void Enabled() override;
    void Disabled() override;

    virtual ColliderShape ShapeAt(Vec3 scale) const = 0;
    /// Whether it moves about with no body to move it.
    virtual bool isSteered() const { return false; }

    template <class T>
    void Change(T& member, const T& value) {
        member = value;
        _changed = true;
    }

private:
    friend class PhysicsWorld;

    Vec3 _center;
    bool _isTrigger = false;
    bool _changed = true;
};

class BoxCollider : public Collider {
public:
    static void Describe(Class<BoxCollider>& type);

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    ColliderShape ShapeAt(Vec3 scale) const override;

    Vec3 _size{1};
};

/// Under an uneven scale it stays round, and takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Class<SphereCollider>& type);

    float radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    ColliderShape ShapeAt(Vec3 scale) const override;

    float _radius = 0.5f;
};

/// Stands along its object's up axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Class<CapsuleCollider>& type);

    float radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

private:
    ColliderShape ShapeAt(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace engine
