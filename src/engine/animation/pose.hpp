#pragma once

#include "engine/math/math.hpp"

namespace engine {

/// How far a bone is from its rest pose. Poses are mixed as weighted sums, whose rotation is normalised last.
struct Pose {
    Vec3 position;  ///< added, along the parent's axes
    Quat rotation;  ///< about the bone's own axes
    Vec3 scale{1};  ///< multiplied

    static Pose Zero() { return {Vec3(0), Quat(0, 0, 0, 0), Vec3(0)}; }

    void Add(const Pose& other, float weight) {
        position += other.position * weight;
        rotation += other.rotation * (glm::dot(rotation, other.rotation) < 0 ? -weight : weight);
        scale += other.scale * weight;
    }
};

}  // namespace engine
