/*
 * Finds the velocity that carries a hull out of the hulls it is stuck in. The list of intruders
 * lives in the hull itself and is brought up to date before the search reads it. The search tries
 * the overlap normals and a ring of level directions, and keeps the shortest whose path is open.
 */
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

// A listed intruder stays until it no longer overlaps at all, while a new one needs more than
// `intrusionDepth` and must be fresh, or the hull must be. The gap between the two limits keeps a
// hull that is nearly out from being stopped again.
void UpdateIntruders(Simulation& simulation, Hull& hull) {
    std::erase_if(hull.intruders, [&](Hull* other) { return !simulation.Overlap(hull, *other); });
    for (Hull* other : simulation.Neighbours(hull)) {
        if (other->build.role == Hull::Role::Dynamic || !(hull.isFresh || other->isFresh)) continue;
        const auto overlap = simulation.Overlap(hull, *other);
        if (overlap && overlap->depth > intrusionDepth) hull.intruders.push_back(other);
    }
}

Way FindWayOut(Simulation& simulation, Hull& hull) {
    const RigidPose start = hull.pose();
    const Simulation::Filter intrudes = [&](const Hull& other) {
        return std::ranges::find(hull.intruders, &other) != hull.intruders.end();
    };
    const Simulation::Filter stops = [&](const Hull& other) { return hull.IsStoppedBy(other); };

    Way best;
    const auto consider = [&](Vec3 wanted) {
        // The linear factor zeroes frozen axes, so a direction that lies wholly along them
        // vanishes and is skipped.
        const Vec3 direction = Normalized(wanted * FromBullet(hull.getLinearFactor()));
        if (direction == Vec3{}) return;
        // The way ends where the hull would meet the intruders if it came back from afar.
        const RigidPose afar{start.position + direction * longestWay, start.rotation};
        const auto exit = simulation.Sweep(hull.convex(), afar, -direction, longestWay, intrudes);
        if (!exit) return;
        // If the sweep back from 8 units away travels 7.4 before it touches, the way out is 8 -
        // 7.4 + 0.005 = 0.605.
        const float length = longestWay - exit->distance + clearance;
        if (length < best.length &&
            !simulation.Sweep(hull.convex(), start, direction, length, stops, intrusionDepth))
            best = {direction, length};
    };
    for (Hull* intruder : hull.intruders)
        if (const auto overlap = simulation.Overlap(hull, *intruder)) consider(overlap->normal);
    for (int point = 0; point < compassPoints; ++point)
        consider(TurnAbout(360.0f * static_cast<float>(point) / compassPoints, Axis::up) * Axis::forward);
    return best;
}

}  // namespace

std::optional<Vec3> EaseOutOfIntruders(Simulation& simulation, Hull& hull, float deltaTime) {
    UpdateIntruders(simulation, hull);
    if (hull.intruders.empty()) return std::nullopt;

    const Way way = FindWayOut(simulation, hull);
    // Near the exit the speed drops so that one step does not overshoot: 0.04 left in a step of
    // 0.02 s gives 2, not 4.
    const float speed = std::min(easeSpeed, way.length / deltaTime);
    if (way.direction == Vec3{} || glm::dot(FromBullet(hull.getLinearVelocity()), way.direction) >= speed)
        return std::nullopt;
    return way.direction * speed;
}

}  // namespace engine
