#include "engine/physics/way_out.hpp"

namespace engine {
namespace {

/// Shallower overlaps are left to the solver.
constexpr float intrusionDepth = 0.02f;
constexpr float clearance = 0.005f;
constexpr float easeSpeed = 4;
constexpr float longestWay = 8;
constexpr int compassPoints = 16;

struct Way {
    Vec3 direction;
    float length = longestWay;
};

void UpdateIntruders(Simulation& simulation, Solid& solid) {
    std::erase_if(solid.intruders, [&](Solid* other) { return !simulation.Overlap(solid, *other); });
    for (Solid* other : simulation.Neighbours(solid)) {
        if (other->build.role == Solid::Role::Dynamic || !(solid.isFresh || other->isFresh)) continue;
        const auto overlap = simulation.Overlap(solid, *other);
        if (overlap && overlap->depth > intrusionDepth) solid.intruders.push_back(other);
    }
}

Way FindWayOut(Simulation& simulation, Solid& solid) {
    const Pose start = solid.pose();
    const Simulation::Filter intrudes = [&](const Solid& other) {
        return std::ranges::find(solid.intruders, &other) != solid.intruders.end();
    };
    const Simulation::Filter stops = [&](const Solid& other) { return solid.IsStoppedBy(other); };

    Way best;
    const auto consider = [&](Vec3 wanted) {
        const Vec3 direction = Normalized(wanted * FromBullet(solid.getLinearFactor()));
        if (direction == Vec3{}) return;
        // The way ends where the solid would meet the intruders if it came back from afar.
        const Pose afar{start.position + direction * longestWay, start.rotation};
        const auto exit = simulation.Sweep(solid.convex(), afar, -direction, longestWay, intrudes);
        if (!exit) return;
        const float length = longestWay - exit->distance + clearance;
        if (length < best.length &&
            !simulation.Sweep(solid.convex(), start, direction, length, stops, intrusionDepth))
            best = {direction, length};
    };
    for (Solid* intruder : solid.intruders)
        if (const auto overlap = simulation.Overlap(solid, *intruder)) consider(overlap->normal);
    for (int point = 0; point < compassPoints; ++point)
        consider(AngleAxis(360.0f * static_cast<float>(point) / compassPoints, Axis::up) * Axis::forward);
    return best;
}

}  // namespace

std::optional<Vec3> EaseOutOfIntruders(Simulation& simulation, Solid& solid, float deltaTime) {
    UpdateIntruders(simulation, solid);
    if (solid.intruders.empty()) return std::nullopt;

    const Way way = FindWayOut(simulation, solid);
    const float speed = std::min(easeSpeed, way.length / deltaTime);
    if (way.direction == Vec3{} || glm::dot(FromBullet(solid.getLinearVelocity()), way.direction) >= speed)
        return std::nullopt;
    return way.direction * speed;
}

}  // namespace engine
