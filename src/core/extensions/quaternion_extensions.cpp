#include "core/extensions/quaternion_extensions.hpp"

#include <numbers>

namespace core::QuaternionExtensions {

using namespace engine;

// `axis` must have unit length; glm does not normalize it.
Quat CreateFromAxisAngle(Vec3 axis, float radians) {
    return glm::angleAxis(radians, axis);
}

Quat LookAt(Vec3 source, Vec3 destination) {
    const Vec3 direction = Normalized(destination - source);
    const float cosine = glm::dot(direction, Axis::forward);
    // Handled before the general case: for opposite directions the cross product below vanishes
    // and gives no axis, so up stands in with a half turn.
    if (std::abs(cosine + 1) < 1e-6f) return CreateFromAxisAngle(Axis::up, std::numbers::pi_v<float>);
    if (std::abs(cosine - 1) < 1e-6f || direction == Vec3()) return {};
    return CreateFromAxisAngle(Normalized(glm::cross(Axis::forward, direction)), std::acos(cosine));
}

}  // namespace core::QuaternionExtensions
