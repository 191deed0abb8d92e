#include "engine/physics/collider_shape.hpp"

namespace engine {

Bounds ColliderShape::BoundsAt(const RigidPose& pose) const {
    // Every shape is a box, be it only a line or a point, padded by a radius.
    const float radius = kind == Kind::Box ? 0 : halfSize.x;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    Vec3 extent{radius};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(axes[axis]) * (halfSize[axis] - radius);
    return {pose.position, extent * 2.0f};
}

}  // namespace engine
