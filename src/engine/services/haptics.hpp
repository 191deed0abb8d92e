#pragma once

#include <optional>

#include "engine/scene/event.hpp"

namespace engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// A service that stands in for a phone's haptics: each pattern takes its time, but a desktop cannot shake.
class Haptics {
public:
    /// Replaces the pattern that is playing.
    void Play(HapticKind kind);
    std::optional<HapticKind> playing() const { return _playing; }

    void Step();

    Event<> onPatternStopped;

private:
    std::optional<HapticKind> _playing;
    double _end = 0;
};

}  // namespace engine
