/*
 * Turns real frame lengths into scaled time and pays that time out to physics in fixed steps.
 */
#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

void Clock::Advance(float seconds) {
    realDeltaTime = std::clamp(seconds, 0.0f, longestFrame);
    deltaTime = realDeltaTime * timeScale;
    unscaledTime += realDeltaTime;
    time += deltaTime;
    unsimulated += deltaTime;
    ++frameCount;
}

// After 0.05 s it says yes twice and leaves 0.01 s for the next frame.
bool Clock::TakeFixedStep() {
    if (unsimulated < fixedStep) return false;
    unsimulated -= fixedStep;
    return true;
}

}  // namespace engine
