#pragma once

#include <cstdint>

#include "engine/runtime/service.hpp"

namespace engine {

/// Game time, in seconds. The runtime advances it; everyone else reads it through `Time`.
struct Clock {
    /// A stall is played as a frame of this length.
    static constexpr float longestFrame = 1.0f / 3;
    static constexpr float fixedStep = 0.02f;

    void Advance(float seconds);
    /// Whether a physics step is due; if so, it counts as taken.
    bool TakeFixedStep();

    float timeScale = 1;
    float deltaTime = 0;
    float realDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    /// Scaled time that physics has yet to simulate.
    double unsimulated = 0;
    std::uint64_t frameCount = 0;
};

namespace Time {

inline constexpr float physicsStepTime = Clock::fixedStep;

inline float deltaTime() {
    return Service<Clock>().deltaTime;
}
inline float realDeltaTime() {
    return Service<Clock>().realDeltaTime;
}
/// Scaled seconds since the game began.
inline double time() {
    return Service<Clock>().time;
}
inline double unscaledTime() {
    return Service<Clock>().unscaledTime;
}
inline std::uint64_t frameCount() {
    return Service<Clock>().frameCount;
}
inline void SetTimeScale(float scale) {
    Service<Clock>().timeScale = scale;
}

}  // namespace Time
}  // namespace engine
