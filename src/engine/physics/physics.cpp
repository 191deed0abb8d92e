/*
 * Answers casts by bringing the simulation in line with the scene, searching it, and turning the
 * hull that was hit into its collider. Because of that first step a cast may create, move or drop
 * hulls, even between two physics steps.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/simulation.hpp"

namespace engine::Physics {
namespace {

struct InLayers {
    LayerMask layers;
    Triggers triggers;

    bool operator()(const Hull& hull) const {
        return layers.Has(hull.layer) && (triggers == Triggers::Hit || !hull.build.isTrigger);
    }
};

std::optional<CastHit> Publish(const std::optional<Simulation::Hit>& hit) {
    if (!hit) return std::nullopt;
    return CastHit{hit->hull->collider, hit->point, hit->normal, hit->distance};
}

// With a direction of length 1, maxDistance and the distance of the hit are both in world units,
// however long ray.direction was.
std::optional<CastHit> CastRay(const Ray& ray, float maxDistance, const Simulation::Filter& filter) {
    return Publish(
        physicsWorld().Synchronize().Raycast({ray.origin, Normalized(ray.direction)}, maxDistance, filter));
}

}  // namespace

LayerMask layersThatRaysHit() {
    return physicsWorld().settings().raycastLayers();
}

LayerMask CollisionMask(int layer) {
    return physicsWorld().settings().CollisionMask(layer);
}

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return CastRay(ray, maxDistance, InLayers{layers, triggers});
}

// Neither layers nor triggers are asked about, so the target is hit even on a layer that is hidden
// from rays.
std::optional<CastHit> Raycast(const Collider& target, const Ray& ray, float maxDistance) {
    return CastRay(ray, maxDistance, [&](const Hull& hull) { return &hull.collider == &target; });
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                  Triggers triggers) {
    return Publish(physicsWorld().Synchronize().Sweep(btSphereShape(radius), {ray.origin},
                                                      Normalized(ray.direction), maxDistance,
                                                      InLayers{layers, triggers}));
}

}  // namespace engine::Physics
