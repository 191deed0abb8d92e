#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/hull.hpp"

namespace engine {

/// Bullet's world, in terms of hulls. It knows nothing of the scene.
class Simulation {
public:
    using Filter = std::function<bool(const Hull&)>;

    struct Hit {
        Hull* hull;
        Vec3 point;
        Vec3 normal;
        float distance;
    };

    /// Where two hulls touch. The normal points at the first.
    struct Contact {
        Hull* first;
        Hull* second;
        Vec3 point;
        Vec3 normal;
        float depth;
    };

    Simulation();

    void Add(Hull& hull);
    void Remove(Hull& hull);
    void Place(Hull& hull, const RigidPose& pose);

    /// Bends the velocity of a hull that cannot turn along whatever it would meet in the coming step, which
    /// the solver would notice only once it had sunk in. Bullet's own look-ahead halts a body that slides.
    void LookAhead(Hull& hull, float deltaTime) const;
    void Step(float deltaTime);
    /// Those that the last step found.
    void GetContacts(std::vector<Contact>& contacts);

    // A direction has length 1. What a cast starts in, or moves away from, does not stop it.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance, const Filter& filter) const;
    std::optional<Hit> Sweep(const btConvexShape& shape, const RigidPose& from, Vec3 direction,
                             float maxDistance, const Filter& filter, float allowedDepth = 0) const;
    /// The deepest point of an overlap.
    std::optional<Contact> Overlap(Hull& first, Hull& second);

    /// The hulls that stop `hull` and whose bounds meet its own.
    const std::vector<Hull*>& Neighbours(const Hull& hull);

private:
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<Hull*> _neighbours;
};

}  // namespace engine
