#pragma once

#include "core/signals/signal.hpp"

namespace core {

/// How far something that takes time has come, in seconds.
struct TimeProgressData {
    float currentTime = 0;
    float targetTime = 0;

    float leftTime() const { return targetTime - currentTime; }
    /// From 0 to 1. What takes no time is done.
    float progress() const { return targetTime == 0 ? 1 : currentTime / targetTime; }
};

class ITimeProgressChanger {
public:
    TheSignal<TimeProgressData> onTimeProgress;

protected:
    virtual ~ITimeProgressChanger() = default;
};

}  // namespace core
