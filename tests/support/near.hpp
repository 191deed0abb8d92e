#pragma once

#include <gmock/gmock.h>

#include "engine/math/math.hpp"

namespace support {

/// Matches a vector within a thousandth.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, engine::Vec3(x, y, z)) < 1e-3f;
}

}  // namespace support
