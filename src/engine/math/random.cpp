/*
 * Scales 32-bit draws from one 64-bit state into a range; an empty integer range draws nothing and
 * leaves the state alone.
 */
#include "engine/math/random.hpp"

namespace engine {

float RandomSource::Range(float min, float max) {
    const double share = Next() / double{UINT32_MAX};
    return static_cast<float>(min + (double{max} - min) * share);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The upper half of the 64-bit product runs from 0 to span - 1: for span 6, a draw of
    // 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// SplitMix64.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace engine
