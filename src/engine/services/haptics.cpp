/*
 * Times one haptic pattern on the unscaled clock; the first Step after its end reports the stop.
 */
#include "engine/services/haptics.hpp"

#include "engine/runtime/report.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Haptics::Play(HapticKind kind) {
    const bool isNotice =
        kind == HapticKind::Success || kind == HapticKind::Warning || kind == HapticKind::Failure;
    _playing = kind;
    _end = Time::unscaledTime() + (isNotice ? 0.25 : 0.05);
}

void Haptics::Step() {
    if (!_playing || Time::unscaledTime() < _end) return;
    // Cleared before the event, so a pattern started by a handler survives.
    _playing.reset();
    Guarded(nullptr, [this] { onPatternStopped.Invoke(); });
}

}  // namespace engine
