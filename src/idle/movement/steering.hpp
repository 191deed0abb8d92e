#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// Where `input` (x right, y ahead) points for someone who looks through `view`, in the plane across `up`.
/// Never longer than 1, so that a diagonal is no faster.
inline Vec3 SeenFrom(const Transform& view, Vec2 input, Vec3 up) {
    const Vec3 right = Normalized(ProjectOnPlane(view.right(), up));
    const Vec3 forward = Normalized(ProjectOnPlane(view.forward(), up));
    return ClampLength(right * input.x + forward * input.y, 1);
}

inline Vec3 ParentUp(const Transform& transform) {
    const auto parent = transform.parent();
    return parent ? parent->up() : Axis::up;
}

/// The turn about the world's up axis that faces along `direction`.
inline Quat Facing(Vec3 direction) {
    return TurnAbout(Heading(direction), Axis::up);
}

/// One frame of a turn that eases out; `rate` is the share of the remaining turn per second.
inline void TurnToward(Transform& model, const Quat& destination, float rate) {
    model.SetRotation(Lerp(model.rotation(), destination, rate * Time::deltaTime()));
}

}  // namespace idle
