#pragma once

#include "engine/math/math.hpp"

namespace core::QuaternionExtensions {

engine::Quat CreateFromAxisAngle(engine::Vec3 axis, float radians);
/// The shortest turn of the forward axis toward `destination`; about the up axis for straight behind.
engine::Quat LookAt(engine::Vec3 source, engine::Vec3 destination);

}  // namespace core::QuaternionExtensions
