#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/solid.hpp"

namespace engine {

/// Bullet's world, in terms of solids. It knows nothing of the scene.
class Simulation {
public:
    using Filter = std::function<bool(const Solid&)>;

    struct Hit {
        Solid* solid;
        Vec3 point;
        Vec3 normal;
        float distance;
    };

    /// Where two solids touch. The normal points at the first.
    struct Contact {
        Solid* first;
        Solid* second;
        Vec3 point;
        Vec3 normal;
        float depth;
    };

    Simulation();

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Place(Solid& solid, const Pose& pose);

    void Step(float deltaTime);
    /// Those that the last step found.
    void GetContacts(std::vector<Contact>& contacts);

    // A direction has length 1. What a cast starts in, or moves away from, does not stop it.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance, const Filter& filter) const;
    std::optional<Hit> Sweep(const btConvexShape& shape, const Pose& from, Vec3 direction, float maxDistance,
                             const Filter& filter, float allowedDepth = 0) const;
    /// The deepest point of an overlap.
    std::optional<Contact> Overlap(Solid& first, Solid& second);

    /// The solids that stop `solid` and whose bounds meet its own.
    const std::vector<Solid*>& Neighbours(const Solid& solid);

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
    std::vector<Solid*> _neighbours;
};

}  // namespace engine
