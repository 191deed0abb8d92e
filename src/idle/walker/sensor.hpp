#pragma once

#include <vector>

#include "engine/physics/physics.hpp"
#include "idle/prelude.hpp"

namespace idle {

/// Feels for a surface in one direction from a transform, past its own collider and past triggers.
class Sensor {
public:
    enum class CastType { Raycast, RaycastArray, Spherecast };
    enum class CastDirection { Forward, Right, Up, Backward, Left, Down };

    /// `collider` may be null.
    Sensor(Transform& transform, Ref<Collider> collider) : tr(transform), col(collider) {}

    /// The centre, then `rows` level rings out to `radius`, each with `raysPerRow` points more than the last.
    static std::vector<Vec3> GetRaycastStartPositions(int rows, int raysPerRow, bool offsetRows,
                                                      float radius);

    /// In the world; from then on it moves with the transform.
    void SetCastOrigin(Vec3 position) { origin = tr->PointToLocal(position); }
    void SetCastDirection(CastDirection direction) { castDirection = direction; }
    /// After a change of the array's settings or of the radius.
    void RecalibrateRaycastArrayPositions();

    void Cast();

    // What the last cast found.

    bool HasDetectedHit() const { return !hitColliders.empty(); }
    float GetDistance() const { return hitDistance; }
    Vec3 GetNormal() const { return hitNormal; }
    Vec3 GetPosition() const { return hitPosition; }
    Ref<Collider> GetCollider() const { return HasDetectedHit() ? hitColliders.front() : nullptr; }
    Ref<Transform> GetTransform() const { return GetCollider() ? &GetCollider()->transform() : nullptr; }

    CastType castType = CastType::Raycast;
    float castLength = 1;
    /// Also the radius of the array.
    float sphereCastRadius = 0.2f;
    LayerMask layermask{255};
    /// A sphere that meets an edge touches it at a slant. These look at the surface and its depth instead.
    bool calculateRealSurfaceNormal = false;
    bool calculateRealDistance = false;
    int arrayRayCount = 9;
    int ArrayRows = 3;
    bool offsetArrayRows = false;

private:
    Vec3 worldDirection() const;
    void CastRays(const Ray& ray, std::span<const Vec3> starts);
    void CastSphere(const Ray& ray);

    Ref<Transform> tr;
    Ref<Collider> col;
    Vec3 origin;
    CastDirection castDirection = CastDirection::Forward;
    std::vector<Vec3> raycastArrayStartPositions;

    std::vector<Ref<Collider>> hitColliders;
    Vec3 hitPosition;
    Vec3 hitNormal;
    float hitDistance = 0;
    /// The last real surface normal, for when none can be found.
    Vec3 backupNormal;
};

EnumNames<Sensor::CastType> NamesOf(Sensor::CastType);

}  // namespace idle
