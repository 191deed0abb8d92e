#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/service.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Collider;
class ContactReporter;
class PhysicsSettings;
class RigidBody;
class SceneObject;
class Simulation;
class Hull;

/// Keeps the simulation in line with the scene's enabled colliders and bodies, and steps it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    const PhysicsSettings& settings();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Runs the steps that are due, each after its `PhysicsTick`, and shows the bodies between the last two.
    void CatchUp();

    /// The simulation, with every collider where it is now.
    Simulation& Synchronize();
    /// Null for a collider that is switched off or has no size.
    Hull* HullOf(const Collider& collider) const;

private:
    struct Entry {
        Collider* collider;
        std::unique_ptr<Hull> hull;
        std::uint32_t revision = 0;
    };

    struct BodyEntry {
        RigidBody* body;
        Hull* hull = nullptr;
        bool isEasingOut = false;
    };

    void Step();
    void Refresh(Entry& entry);
    void Release(Entry& entry);
    void Drive(BodyEntry& entry);
    void Follow(const BodyEntry& entry);
    void MarkColliders(SceneObject& root);

    Ref<const PhysicsSettings> _settings;
    std::vector<Entry> _colliders;
    std::vector<BodyEntry> _bodies;
    std::unique_ptr<ContactReporter> _contacts;
    /// Last, so that it ends before the hulls that are in it.
    std::unique_ptr<Simulation> _simulation;
};

inline PhysicsWorld& physicsWorld() {
    return Service<PhysicsWorld>();
}

}  // namespace engine
