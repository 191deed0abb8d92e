#pragma once

#include <cmath>

#include "engine/math/math.hpp"

/// All rounding here takes halves to the even neighbour, and what an int cannot hold saturates.
namespace core::NumberExtensions {

inline int ToInt(bool value) {
    return value ? 1 : 0;
}

inline int ToInt(float value) {
    return engine::Truncate(value);
}

inline int ToIntRound(float value) {
    return engine::Truncate(std::nearbyint(value));
}

inline float RoundToNearest(float number, float nearest) {
    return std::nearbyint(number / nearest) * nearest;
}

inline double RoundToNearest(double number, float nearest) {
    return std::nearbyint(number / nearest) * nearest;
}

inline int RoundToNearestInt(float number, int nearest) {
    return engine::Truncate(static_cast<double>(ToIntRound(number / static_cast<float>(nearest))) * nearest);
}

inline int RoundToNearest(int number, int nearest) {
    return RoundToNearestInt(static_cast<float>(number), nearest);
}

/// Zero counts as positive.
inline int Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Within a hundredth.
inline bool IsEqual(float a, float b) {
    return std::abs(a - b) <= 0.01f;
}

}  // namespace core::NumberExtensions
