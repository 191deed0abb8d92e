#pragma once

#include "engine/math/math.hpp"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
};

struct RigidPose {
    Vec3 position;
    Quat rotation;

    bool operator==(const RigidPose&) const = default;
};

/// A collider's form about its centre, in world units. A capsule stands along y.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfSize;

    /// The radius of the largest sphere that fits inside.
    float innerRadius() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }
    /// Too thin to touch or to hit, as anything is that a tween grows from nothing.
    bool isEmpty() const { return !(innerRadius() >= 0.0005f); }

    Bounds BoundsAt(const RigidPose& pose) const;
};

}  // namespace engine
