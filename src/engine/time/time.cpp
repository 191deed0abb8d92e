#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

void Clock::Advance(float seconds) {
    unscaledDeltaTime = std::clamp(seconds, 0.0f, longestFrame);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    unsimulated += deltaTime;
    ++frameCount;
}

bool Clock::TakeFixedStep() {
    if (unsimulated < fixedStep) return false;
    unsimulated -= fixedStep;
    return true;
}

}  // namespace engine
