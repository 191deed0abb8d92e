/*
 * Provides gmock matchers that compare vectors by the distance between them, not by component.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/math/math.hpp"

namespace support {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    // Strictly less, so a tolerance of zero fails even for equal vectors, as does any NaN.
    return glm::distance(arg, expected) < tolerance;
}

inline auto IsNear(engine::Vec3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

/// Matches a vector within a thousandth.
inline auto IsAt(auto x, auto y, auto z) {
    return IsNear(engine::Vec3(x, y, z));
}

}  // namespace support
