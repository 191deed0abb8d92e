#include "engine/physics/character_controller.hpp"

#include "engine/assets/class.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

/// The gap that it keeps to whatever stops it.
constexpr float skin = 0.01f;
constexpr int maxSlides = 4;

/// One way of making a move, tried out without moving the hull.
struct Attempt {
    /// Goes straight until something is in the way, and leaves in `motion` what it could not do.
    std::optional<Simulation::Hit> Advance(Vec3& motion) {
        const float length = glm::length(motion);
        const Vec3 direction = Normalized(motion);
        if (direction == Vec3{}) return std::nullopt;
        const auto hit = simulation->Sweep(hull->convex(), pose, direction, length + skin,
                                           [this](const Hull& other) { return hull->IsStoppedBy(other); });
        const float free = hit ? std::max(0.0f, hit->distance - skin) : length;
        pose.position += direction * free;
        motion = direction * (length - free);
        return hit;
    }

    /// Returns whether it met a wall.
    bool Walk(Vec3 motion) {
        const Vec3 wanted = motion;
        bool metWall = false;
        for (int slide = 0; slide < maxSlides && glm::dot(motion, wanted) > 0; ++slide) {
            const auto hit = Advance(motion);
            if (!hit) break;
            const bool isWall = !IsWalkable(hit->normal);
            metWall |= isWall;
            motion = ProjectOnPlane(motion,
                                    isWall ? Normalized(ProjectOnPlane(hit->normal, Axis::up)) : hit->normal);
        }
        return metWall;
    }

    /// Slides off whatever is too steep to stand on. Returns whether it came to stand.
    bool Drop(float depth) {
        Vec3 motion = Axis::up * -depth;
        for (int slide = 0; slide < maxSlides; ++slide) {
            const auto hit = Advance(motion);
            if (!hit) break;
            if (CanStandOn(*hit)) return true;
            motion = ProjectOnPlane(motion, hit->normal);
        }
        return false;
    }

    /// Returns whether that brought it to stand on something no higher than `height` above its feet.
    bool StepOver(Vec3 motion, float height) {
        const float startY = pose.position.y;
        Vec3 lift = Axis::up * height;
        Advance(lift);
        Vec3 descent = Axis::up * (startY - pose.position.y);
        Walk(motion);
        const auto hit = Advance(descent);
        const float feet = startY - hull->build.shape.halfSize.y;
        return !hit || (hit->point.y <= feet + height && CanStandOn(*hit));
    }

    bool IsWalkable(Vec3 normal) const { return Angle(normal, Axis::up) <= steepestSlope; }

    /// On the edge of a step the contact's normal is steep, so look at the surface just behind the edge.
    bool CanStandOn(const Simulation::Hit& hit) const {
        if (IsWalkable(hit.normal)) return true;
        const Vec3 behind = hit.point - Normalized(ProjectOnPlane(hit.normal, Axis::up)) * skin;
        const auto top = simulation->Raycast({behind + Axis::up * skin * 2.0f, -Axis::up}, skin * 4,
                                             [&](const Hull& other) { return &other == hit.hull; });
        return top && IsWalkable(top->normal);
    }

    const Simulation* simulation;
    const Hull* hull;
    float steepestSlope;
    RigidPose pose;
};

}  // namespace

void CharacterController::Describe(Class<CharacterController>& type) {
    type.Base<CapsuleCollider>();
    type.Field("highestStep", &CharacterController::highestStep).Range(0, 10);
    type.Field("steepestSlope", &CharacterController::steepestSlope).Range(0, 90);
}

void CharacterController::Move(Vec3 motion) {
    const Simulation& simulation = physicsWorld().Synchronize();
    const Hull* hull = physicsWorld().HullOf(*this);
    if (!hull) return;

    const Attempt start{&simulation, hull, steepestSlope, worldPose()};
    const Vec3 sideways = ProjectOnPlane(motion, Axis::up);
    const auto progress = [&](const Attempt& attempt) {
        return glm::dot(attempt.pose.position - start.pose.position, sideways);
    };
    Attempt move = start;
    if (Attempt step = start;
        move.Walk(sideways) && step.StepOver(sideways, highestStep) && progress(step) > progress(move))
        move = step;

    if (Vec3 rise = Axis::up * motion.y; motion.y > 0) move.Advance(rise);
    _isGrounded = motion.y < 0 && move.Drop(-motion.y);

    const Vec3 moved = move.pose.position - start.pose.position;
    transform().SetPosition(transform().position() + moved);
    if (std::exchange(_moveFrame, Time::frameCount()) != Time::frameCount()) _velocity = {};
    if (Time::deltaTime() > 0) _velocity += moved / Time::deltaTime();
}

Vec3 CharacterController::velocity() const {
    return Time::frameCount() - _moveFrame <= 1 ? _velocity : Vec3{};
}

}  // namespace engine
