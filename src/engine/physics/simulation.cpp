/*
 * Wraps Bullet's world: holds the hulls, steps them, and answers casts, overlaps and searches for
 * neighbours. Bullet's own layer groups merely keep scenery from pairing with scenery; the finer
 * choice is made by Hull::Meets in the dispatcher and by filters in the casts. Hulls are not owned
 * here, so they must be removed before they are destroyed. Results point at hulls and hold no
 * longer than those do.
 */
#include "engine/physics/simulation.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

/// Hulls this far apart still touch.
constexpr float touchGap = 0.0002f;
/// Bullet measures along a cast in fractions of its length, so an endless one would be imprecise.
constexpr float longestCast = 1000;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 64;  // past these, Bullet uses the heap
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
}

// Serves ray and sweep alike, as both of Bullet's callbacks name their results the same.
template <class Closest>
struct Filtered : Closest {
    Filtered(Vec3 from, Vec3 to, const Simulation::Filter& filter)
        : Closest(ToBullet(from), ToBullet(to)), filter(filter) {}

    // Takes the place of Bullet's test of groups and masks, so the filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter(Hull::Of(static_cast<btCollisionObject*>(proxy->m_clientObject)));
    }

    Simulation::Hit hit(const btCollisionObject* object, float length) const {
        // The fraction is of the length really cast: 0.25 of a cast cut to 1000 is a distance of
        // 250.
        return {&Hull::Of(object), FromBullet(this->m_hitPointWorld),
                Normalized(FromBullet(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
    }

    // A reference, so the filter must outlive the cast.
    const Simulation::Filter& filter;
};

// Bullet's distance is negative in an overlap: -0.01 becomes a depth of 0.01. The normal points
// from b to a.
Simulation::Contact ContactAt(const btManifoldPoint& point, const btCollisionObject* a,
                              const btCollisionObject* b) {
    return {&Hull::Of(a), &Hull::Of(b), FromBullet(point.m_positionWorldOnB),
            FromBullet(point.m_normalWorldOnB), -point.getDistance()};
}

/// Bullet's own search, less two kinds of contact that it would go on to solve: those of a pair that has
/// ceased to meet, and near misses, which make a sliding body stumble at the corner of the next box in a row.
void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // For a pair that no longer meets this returns early and leaves the old points in place, hence
    // the test below.
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;

    // Boxes, spheres and capsules keep at most one manifold to a pair, so this room on the stack
    // spares the heap.
    btPersistentManifold* storage[1];
    btManifoldArray manifolds;
    manifolds.initializeFromBuffer(storage, 0, 1);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() == 0) return;

    btPersistentManifold& manifold = *manifolds[0];
    const bool meets = dispatcher.needsCollision(manifold.getBody0(), manifold.getBody1());
    // Counts down because removing a point moves the last one into its place, and that one has
    // been tested by then.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i)
        if (!meets || manifold.getContactPoint(i).getDistance() > touchGap) manifold.removeContactPoint(i);
}

}  // namespace

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const Hull& first = Hull::Of(a);
    const Hull& second = Hull::Of(b);
    // Two solid hulls that the simulation does not move cannot push each other, so their contacts
    // would serve nobody.
    const bool isOfUse = first.build.isTrigger || second.build.isTrigger ||
                         first.build.role == Hull::Role::Dynamic || second.build.role == Hull::Role::Dynamic;
    return isOfUse && first.Meets(second);
}

Simulation::Simulation() : _configuration(SmallPools()) {
    // Bullet may now pass over the boxes of hulls at rest, so whoever moves a hull by hand has to
    // renew its box, as Place does.
    _world.setForceUpdateAllAabbs(false);
    // An overlap is mended by moving a body, never by giving it speed.
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    _dispatcher.setNearCallback(FindContacts);
}

void Simulation::Add(Hull& hull) {
    // Scenery is left out of its own mask, so two pieces of it never form a pair, however many
    // overlap.
    constexpr int scenery = btBroadphaseProxy::StaticFilter;
    if (hull.build.role == Hull::Role::Scenery)
        _world.addRigidBody(&hull, scenery, ~scenery);
    else
        _world.addRigidBody(&hull, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void Simulation::Remove(Hull& hull) {
    _world.removeRigidBody(&hull);
    const auto& bodies = _world.getNonStaticRigidBodies();
    // Intruders are bare pointers, and one left behind would dangle once the hull is destroyed.
    for (int i = 0; i < bodies.size(); ++i) std::erase(Hull::Of(bodies[i]).intruders, &hull);
}

// The hull must have been added already, since its box is renewed in the world's search tree.
void Simulation::Place(Hull& hull, const RigidPose& pose) {
    hull.Place(pose);
    _world.updateSingleAabb(&hull);
}

// Cuts the velocity so that one step ends at the first obstacle and spends what is left sliding
// along it. The hull itself stays where it is; only its velocity changes.
void Simulation::LookAhead(Hull& hull, float deltaTime) const {
    // Each leg may sink a little deeper than the last, or it would hit the very wall that it slides along.
    constexpr float graze = 0.003f;
    // Enough to reach a wall, slide along it to a second one, and follow the edge between the two.
    constexpr int legs = 3;
    // Dynamic hulls do not count as obstacles, as they may move in the same step; Bullet settles
    // those contacts.
    const Filter stops = [&](const Hull& other) {
        return other.build.role != Hull::Role::Dynamic && hull.IsStoppedBy(other);
    };

    Vec3 ahead = FromBullet(hull.getLinearVelocity()) * deltaTime;
    Vec3 travelled;
    for (int leg = 1; leg <= legs; ++leg) {
        RigidPose from = hull.pose();
        from.position += travelled;
        const Vec3 direction = Normalized(ahead);
        const auto hit =
            Sweep(hull.convex(), from, direction, glm::length(ahead), stops, graze * static_cast<float>(leg));
        // A clear way, or no motion at all, leaves the velocity exactly as it was.
        if (!hit && leg == 1) return;
        // Take 0.3 along x and 0.4 along z, a way of 0.5, with a wall across x hit after 0.25. The
        // free part is 0.15 and 0.2; of the equal rest, the wall takes the x and leaves 0.2 along
        // z for the next leg.
        const Vec3 free = hit ? direction * hit->distance : ahead;
        travelled += free;
        if (!hit) break;
        // The linear factor strips the normal of its frozen axes. Otherwise a slanted wall would
        // turn the slide onto an axis that the body may not move along.
        ahead = ProjectOnPlane(ahead - free, Normalized(hit->normal * FromBullet(hull.getLinearFactor())));
    }
    hull.setLinearVelocity(ToBullet(travelled / deltaTime));
}

void Simulation::Step(float deltaTime) {
    // With no substeps allowed, Bullet takes the whole time as a single step. The time is already
    // cut into fixed steps by the caller.
    _world.stepSimulation(deltaTime, 0);
    const auto& bodies = _world.getNonStaticRigidBodies();
    // Bullet works out the boxes before it moves the hulls, so without this the next cast would
    // search for them at their old places.
    for (int i = 0; i < bodies.size(); ++i) _world.updateSingleAabb(bodies[i]);
}

void Simulation::GetContacts(std::vector<Contact>& contacts) {
    contacts.clear();
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point beyond the gap still counts if the solver pushed at it.
            if (point.getDistance() <= touchGap || point.getAppliedImpulse() > 0)
                contacts.push_back(ContactAt(point, manifold.getBody0(), manifold.getBody1()));
        }
    }
}

std::optional<Simulation::Hit> Simulation::Raycast(const Ray& ray, float maxDistance,
                                                   const Filter& filter) const {
    const float length = std::min(maxDistance, longestCast);
    // Written this way round, the test also turns away a length that is not a number.
    if (!(length > 0)) return std::nullopt;
    Filtered<btCollisionWorld::ClosestRayResultCallback> result(ray.origin, ray.GetPoint(length), filter);
    _world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    if (!result.hasHit()) return std::nullopt;
    return result.hit(result.m_collisionObject, length);
}

// The direction must have length 1, or the distances would be off. The hit's distance is how far
// the shape's centre has come, not how far away the point of contact is.
std::optional<Simulation::Hit> Simulation::Sweep(const btConvexShape& shape, const RigidPose& from,
                                                 Vec3 direction, float maxDistance, const Filter& filter,
                                                 float allowedDepth) const {
    const float length = std::min(maxDistance, longestCast);
    if (!(length > 0)) return std::nullopt;
    const RigidPose to{from.position + direction * length, from.rotation};
    Filtered<btCollisionWorld::ClosestConvexResultCallback> result(from.position, to.position, filter);
    _world.convexSweepTest(&shape, ToBullet(from), ToBullet(to), result, allowedDepth);
    if (!result.hasHit()) return std::nullopt;
    return result.hit(result.m_hitCollisionObject, length);
}

// Gives the deepest point of the overlap, with the normal pointing from the second hull to the
// first.
std::optional<Simulation::Contact> Simulation::Overlap(Hull& first, Hull& second) {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Starting from 0 leaves out hulls that barely touch or lie apart.
            if (-point.getDistance() > (contact ? contact->depth : 0))
                contact = ContactAt(point, a->getCollisionObject(), b->getCollisionObject());
            return 0;
        }
        std::optional<Contact> contact;
    } result;
    _world.contactPairTest(&first, &second, result);
    // Bullet may hand the pair back in the other order. Swapping the hulls means the normal must
    // turn as well.
    if (auto& contact = result.contact; contact && contact->first != &first) {
        std::swap(contact->first, contact->second);
        contact->normal = -contact->normal;
    }
    return result.contact;
}

// Compares boxes and not shapes, so a neighbour need not really touch the hull. The list is
// shared: the next call overwrites it, and a caller that needs it longer has to copy it.
const std::vector<Hull*>& Simulation::Neighbours(const Hull& hull) {
    struct Collect : btBroadphaseAabbCallback {
        Collect(const Hull& hull, std::vector<Hull*>& found) : hull(hull), found(found) {}
        bool process(const btBroadphaseProxy* proxy) override {
            Hull& other = Hull::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (hull.IsStoppedBy(other)) found.push_back(&other);
            return true;
        }
        const Hull& hull;
        std::vector<Hull*>& found;
    } collect(hull, _neighbours);
    _neighbours.clear();
    btVector3 min, max;
    hull.getAabb(min, max);
    _broadphase.aabbTest(min, max, collect);
    return _neighbours;
}

}  // namespace engine
