/*
 * Fits a collider that ends above the feet, and uses a downward sensor to find the velocity that
 * holds the body at that height. `Setup` prepares the rigid body and creates the sensor. Each
 * change of size goes through `FitCollider`, which calibrates the sensor again once there is one.
 * `CheckForGround` leaves a correction that `SetVelocity` adds, so it has to run first in each
 * physics step.
 */
#include "idle/walker/mover.hpp"

namespace idle {

void Mover::Describe(Class<Mover>& type) {
    type.Field("_rigidbody", &Mover::_rigidbody).Required();
    type.Field("stepHeightRatio", &Mover::stepHeightRatio).Range(0, 1);
    type.Field("colliderHeight", &Mover::colliderHeight).Range(0);
    type.Field("colliderThickness", &Mover::colliderThickness).Range(0);
    type.Field("colliderOffset", &Mover::colliderOffset);
    type.Field("sensorType", &Mover::sensorType);
    type.Field("sensorRadiusModifier", &Mover::sensorRadiusModifier).Range(0);
    type.Field("sensorArrayRows", &Mover::sensorArrayRows).Range(1, 10);
    type.Field("sensorArrayRayCount", &Mover::sensorArrayRayCount).Range(1, 20);
    type.Field("sensorArrayRowsAreOffset", &Mover::sensorArrayRowsAreOffset);
}

void Mover::CheckForGround() {
    // A controller may ask for ground before `Starting` has run.
    if (!sensor) Setup();
    if (currentLayer != sceneObject().layer()) RebuildLayerMask();

    // With the default sizes at scale 1 the hover distance is (2 + 0.5) / 2 = 1.25, so the range
    // is 1.25125, or 1.75125 when extended.
    sensor->castLength = baseSensorRange + (IsUsingExtendedSensorRange ? stepHeight() * scale() : 0);
    sensor->Cast();
    const float shortfall = IsGrounded() ? hoverDistance() - sensor->GetDistance() : 0;
    // Closes the whole gap in one physics step. Ground at 1.2 under a hover distance of 1.25
    // leaves 0.05, which is 2.5 units per second upward for a step of 0.02 s; ground at 1.4 gives
    // a downward pull, and no ground gives 0.
    currentGroundAdjustmentVelocity = rig().transform().up() * (shortfall / Time::physicsStepTime);
}

void Mover::SetColliderHeight(float height) {
    colliderHeight = height;
    FitCollider();
}

void Mover::SetColliderThickness(float thickness) {
    colliderThickness = std::max(thickness, 0.0f);
    FitCollider();
}

void Mover::SetStepHeightRatio(float ratio) {
    stepHeightRatio = Clamp01(ratio);
    FitCollider();
}

void Mover::Setup() {
    rig().constraints.rotation = glm::bvec3(true);
    rig().hasWeight = false;
    sensor.emplace(rig().transform(), col());
    // Comes after the sensor is created, since `FitCollider` calibrates only a sensor that exists.
    FitCollider();
}

void Mover::FitCollider() {
    const float height = colliderHeight - stepHeight();
    // The centre rises by half of what the height loses, so the top stays put and only the bottom
    // moves up. A height of 2 with a step of 0.5 leaves a collider from 0.5 to 2 above the feet.
    col().SetCenter(colliderOffset * colliderHeight + Axis::up * (stepHeight() / 2));
    if (const auto box = _collider.As<BoxCollider>()) {
        box->SetSize({colliderThickness, height, colliderThickness});
    } else if (const auto sphere = _collider.As<SphereCollider>()) {
        sphere->SetRadius(height / 2);
    } else if (const auto capsule = _collider.As<CapsuleCollider>()) {
        capsule->SetHeight(height);
        // The width is capped by the height, as a capsule cannot be wider than it is tall.
        capsule->SetRadius(std::min(colliderThickness, height) / 2);
    }
    if (sensor) CalibrateSensor();
}

void Mover::CalibrateSensor() {
    // Keeps the sphere inside the collider, and the range from ending exactly at the floor.
    constexpr float margin = 0.001f;
    const float widest = (colliderHeight - stepHeight()) / 2 * (1 - margin);
    const float radius = std::max(margin, std::min(colliderThickness / 2 * sensorRadiusModifier, widest));

    // Read from the bounds, so the collider must have its new centre and size by now.
    sensor->SetCastOrigin(col().bounds().center);
    sensor->SetCastDirection(Sensor::CastDirection::Down);
    RebuildLayerMask();
    baseSensorRange = hoverDistance() * (1 + margin);
    sensor->castLength = hoverDistance();
    sensor->sphereCastRadius = radius * scale();
    sensor->castType = sensorType;
    sensor->calculateRealSurfaceNormal = true;
    sensor->calculateRealDistance = true;
    sensor->ArrayRows = sensorArrayRows;
    sensor->arrayRayCount = sensorArrayRayCount;
    sensor->offsetArrayRows = sensorArrayRowsAreOffset;
    sensor->RecalibrateRaycastArrayPositions();
}

void Mover::RebuildLayerMask() {
    currentLayer = sceneObject().layer();
    sensor->layermask = Physics::CollisionMask(currentLayer).Without(Layers::ignoreRaycast);
}

}  // namespace idle
