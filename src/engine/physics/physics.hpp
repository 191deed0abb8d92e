#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, has come.
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Casts see every collider where it is now. They pass the colliders that they start in.
namespace Physics {

inline constexpr float endless = std::numeric_limits<float>::infinity();

/// All but "Ignore Raycast" and those that Settings/Physics.yaml hides from rays.
LayerMask layersThatRaysHit();
/// The layers whose colliders stop those of `layer`.
LayerMask CollisionMask(int layer);

/// The nearest hit.
std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = endless,
                               LayerMask layers = layersThatRaysHit(), Triggers triggers = Triggers::Hit);
/// The same against one collider alone.
std::optional<CastHit> Raycast(const Collider& target, const Ray& ray, float maxDistance);
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance = endless,
                                  LayerMask layers = layersThatRaysHit(), Triggers triggers = Triggers::Hit);

}  // namespace Physics
}  // namespace engine
