#pragma once

#include <cmath>

namespace core::TarnelMath {

/// Whichever is nearer to zero, with its sign.
inline float MinAbs(float a, float b) {
    return std::abs(a) < std::abs(b) ? a : b;
}
inline float MaxAbs(float a, float b) {
    return std::abs(a) < std::abs(b) ? b : a;
}
inline float Sqr(float value) {
    return value * value;
}
/// Takes no root: good only for comparing, where the square orders the same.
inline float FastSqrt(float number, [[maybe_unused]] float epsilon) {
    return number;
}

}  // namespace core::TarnelMath
