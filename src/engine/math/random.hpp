#pragma once

#include <cstdint>

#include "engine/runtime/service.hpp"

namespace engine {

/// The same seed gives the same numbers on every platform, which the standard distributions do not promise.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// Draws from the runtime's seeded source.
namespace Random {

inline float Range(float min, float max) {
    return Service<RandomSource>().Range(min, max);
}
inline int Range(int min, int max) {
    return Service<RandomSource>().Range(min, max);
}

}  // namespace Random
}  // namespace engine
