/*
 * Casts a ray, a set of rays or a sphere from a transform, and stores the colliders, position,
 * normal and distance of what it meets. `Cast` clears the last result and then chooses the kind of
 * cast. The set of rays starts from positions worked out beforehand, so
 * `RecalibrateRaycastArrayPositions` has to run again after a change to the rows, the ray count,
 * the offset or the radius.
 */
#include "idle/walker/sensor.hpp"

namespace idle {

EnumNames<Sensor::CastType> NamesOf(Sensor::CastType) {
    using enum Sensor::CastType;
    return {{"Raycast", Raycast}, {"RaycastArray", RaycastArray}, {"Spherecast", Spherecast}};
}

// Gives the centre and then one ring per row. Two rows of 6 rays at radius 0.4 make 1 + 6 + 12 =
// 19 positions, on rings of 0.2 and 0.4. The count grows with the ring, so the spacing along each
// ring is the same.
std::vector<Vec3> Sensor::GetRaycastStartPositions(int rows, int raysPerRow, bool offsetRows, float radius) {
    std::vector<Vec3> positions{Vec3{}};
    for (int row = 0; row < rows; ++row) {
        const int count = (row + 1) * raysPerRow;
        const float ring = radius * static_cast<float>(row + 1) / static_cast<float>(rows);
        // Shifts every other ring by half a gap, starting with the innermost: with 6 rays that is
        // 30 degrees.
        const float offset = offsetRows && row % 2 == 0 ? 0.5f : 0;
        for (int ray = 0; ray < count; ++ray) {
            const float angle =
                glm::two_pi<float>() * (static_cast<float>(ray) + offset) / static_cast<float>(count);
            positions.push_back(Vec3(std::cos(angle), 0, std::sin(angle)) * ring);
        }
    }
    return positions;
}

void Sensor::RecalibrateRaycastArrayPositions() {
    raycastArrayStartPositions =
        GetRaycastStartPositions(ArrayRows, arrayRayCount, offsetArrayRows, sphereCastRadius);
}

void Sensor::Cast() {
    const Ray ray{tr->PointToWorld(origin), worldDirection()};
    hitColliders.clear();
    hitPosition = {};
    // What a miss leaves behind: a normal straight against the cast, with a distance of 0.
    hitNormal = -ray.direction;
    hitDistance = 0;

    const int ownLayer = col ? col->sceneObject().layer() : 0;
    // Hides the sensor's own collider from the cast. The layer is put back after the switch, so no
    // case may return from the function.
    if (col) col->sceneObject().SetLayer(Layers::ignoreRaycast);
    switch (castType) {
        case CastType::Raycast: CastRays(ray, std::array{Vec3{}}); break;
        case CastType::RaycastArray: CastRays(ray, raycastArrayStartPositions); break;
        case CastType::Spherecast: CastSphere(ray); break;
    }
    if (col) col->sceneObject().SetLayer(ownLayer);
}

Vec3 Sensor::worldDirection() const {
    const Vec3 directions[] = {Axis::forward, Axis::right, Axis::up, -Axis::forward, -Axis::right, -Axis::up};
    // The enumerator's value is the index, so the list above must keep the order of
    // `CastDirection`.
    return tr->rotation() * directions[static_cast<int>(castDirection)];
}

void Sensor::CastRays(const Ray& ray, std::span<const Vec3> starts) {
    Vec3 points;
    Vec3 normals;
    for (const Vec3& start : starts) {
        const auto hit = Physics::Raycast({ray.origin + tr->rotation() * start, ray.direction}, castLength,
                                          layermask.Without(Layers::ignoreRaycast), Triggers::Ignore);
        // Rays that miss do not count in the averages: hits at 1.0 and 1.2 give 1.1, however many
        // others found nothing.
        if (!hit) continue;
        hitColliders.push_back(hit->collider);
        points += hit->point;
        normals += hit->normal;
    }
    if (!HasDetectedHit()) return;
    hitPosition = points / static_cast<float>(hitColliders.size());
    hitNormal = Normalized(normals);
    // Measured along the cast only, so hits on one side, which pull the averaged point sideways,
    // do not lengthen the distance.
    hitDistance = std::abs(glm::dot(hitPosition - ray.origin, ray.direction));
}

void Sensor::CastSphere(const Ray& ray) {
    // The length counts to the sphere's far side, as the distance does.
    const auto hit = Physics::SphereCast(ray, sphereCastRadius, castLength - sphereCastRadius,
                                         layermask.Without(Layers::ignoreRaycast), Triggers::Ignore);
    if (!hit) return;
    hitColliders.push_back(hit->collider);
    hitPosition = hit->point;
    hitNormal = hit->normal;
    // The real distance ends at the contact, the other at the sphere's far side. With a radius of
    // 0.4 and a travel of 0.8, a contact 0.1 short of the far side gives 1.1 instead of 1.2.
    hitDistance = calculateRealDistance ? std::abs(glm::dot(hitPosition - ray.origin, ray.direction))
                                        : hit->distance + sphereCastRadius;
    if (!calculateRealSurfaceNormal) return;

    // Aimed a little inside the surface: a ray at the very edge could pass on either side.
    const Vec3 aim = hitPosition - hit->normal * 0.01f;
    // The sphere's own contact normal tilts at edges, so a ray against this collider alone reads
    // the face itself. It starts one unit back from the aim point.
    const auto surface = Physics::Raycast(*hit->collider, {aim - ray.direction, ray.direction}, 1.5f);
    // A face at 89 degrees or more is not taken. The last accepted normal then stands, even from
    // an earlier cast, and without one the normal points against the cast.
    if (surface && Angle(surface->normal, -ray.direction) < 89) backupNormal = surface->normal;
    hitNormal = backupNormal != Vec3{} ? backupNormal : -ray.direction;
}

}  // namespace idle
