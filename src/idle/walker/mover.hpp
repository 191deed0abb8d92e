#pragma once

#include <optional>

#include "engine/physics/rigid_body.hpp"
#include "idle/walker/sensor.hpp"

namespace idle {

/// A walker's body. Its collider ends a step's height above the feet, and the ground check holds it there, so
/// that it glides over whatever is lower.
class Mover : public Component {
public:
    static void Describe(Class<Mover>& type);

    RigidBody& rig() const { return *_rigidbody; }
    Collider& col() const { return Own(_collider); }
    Transform& tr() const { return transform(); }

    /// Adds what the last ground check found necessary to regain its height within a step.
    void SetVelocity(Vec3 velocity) { rig().SetVelocity(velocity + currentGroundAdjustmentVelocity); }

    /// For a controller to call in each physics step, before `SetVelocity`.
    void CheckForGround();
    /// Makes the check also find ground one step below the feet, as is wanted while walking but not in a
    /// fall.
    void SetExtendSensorRange(bool isExtended) { IsUsingExtendedSensorRange = isExtended; }
    bool IsGrounded() const { return sensor && sensor->HasDetectedHit(); }
    Vec3 GetGroundNormal() const { return sensor.value().GetNormal(); }
    Vec3 GetGroundPoint() const { return sensor.value().GetPosition(); }
    Ref<Collider> GetGroundCollider() const { return sensor.value().GetCollider(); }

    void SetColliderHeight(float height);
    void SetColliderThickness(float thickness);
    /// The share of the height that is left free for steps, from 0 to 1.
    void SetStepHeightRatio(float ratio);

private:
    void Starting() override { Setup(); }

    void Setup();
    void FitCollider();
    void CalibrateSensor();
    void RebuildLayerMask();

    float scale() const { return rig().transform().localScale().x; }
    float stepHeight() const { return colliderHeight * stepHeightRatio; }
    /// From the collider's centre to the feet, in the world.
    float hoverDistance() const { return (colliderHeight + stepHeight()) / 2 * scale(); }

    Ref<RigidBody> _rigidbody;
    float stepHeightRatio = 0.25f;
    float colliderHeight = 2;
    float colliderThickness = 1;
    /// In heights. With [0, 0.5, 0] the object stands at the feet.
    Vec3 colliderOffset;
    Sensor::CastType sensorType = Sensor::CastType::Raycast;
    float sensorRadiusModifier = 0.8f;
    int sensorArrayRows = 1;
    int sensorArrayRayCount = 6;
    bool sensorArrayRowsAreOffset = false;

    mutable Ref<Collider> _collider;
    std::optional<Sensor> sensor;
    int currentLayer = 0;
    bool IsUsingExtendedSensorRange = true;
    float baseSensorRange = 0;
    Vec3 currentGroundAdjustmentVelocity;
};

}  // namespace idle
