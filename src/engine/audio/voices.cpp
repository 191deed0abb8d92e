/*
 * Assigns playing sources to a fixed set of voices and notes, on the unscaled clock, when each one
 * ends, so the bookkeeping also works without an output device. `Play` fills a voice, and `Step`
 * passes on gains that changed since. A voice is free once its source is gone or its end has
 * passed.
 */
#include "engine/audio/voices.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/runtime/report.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace engine {

bool Voices::Voice::isBusy() const {
    return source && Time::unscaledTime() < end;
}

Voices::Voices() : _output(Runtime::current().options().devices.audio) {}

void Voices::Play(const AudioSource& source) {
    // Done before the crowd test, so a source never counts against itself, but a refused replay
    // still ends its earlier sound.
    Stop(source);
    const AudioClip& clip = *source.clip;
    // The voice that fell silent first: the device runs a little behind the game's clock.
    Voice& voice = *std::ranges::min_element(_voices, {}, &Voice::end);
    if (voice.isBusy() || (!source.loop && IsCrowded(clip))) return;

    const double now = Time::unscaledTime();
    const double end = source.loop ? std::numeric_limits<double>::infinity() : now + clip.length();
    voice = {source, &clip, now, end, source.gain()};
    if (_output) Guarded(source, [&] { _output->Play(IndexOf(voice), clip, source.loop, voice.gain); });
}

void Voices::Stop(const AudioSource& source) {
    for (Voice& voice : _voices) {
        if (voice.source.get() != &source) continue;
        // `isBusy` needs the source, so this comes before the source is cleared.
        if (_output && voice.isBusy()) _output->Stop(IndexOf(voice));
        voice.source = nullptr;
        // Keeps an earlier natural end, and pulls a loop's infinite end back to now so that `Play`
        // can pick this voice again.
        voice.end = std::min(voice.end, Time::unscaledTime());
    }
}

bool Voices::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _voices, [&](const Voice& voice) { return voice.source.get() == &source && voice.isBusy(); });
}

void Voices::Step() {
    if (!_output) return;
    for (Voice& voice : _voices) {
        if (!voice.isBusy()) continue;
        const float gain = voice.source->gain();
        if (std::exchange(voice.gain, gain) != gain) _output->SetGain(IndexOf(voice), gain);
    }
}

void Voices::SetPaused(bool paused) {
    if (_output) _output->SetPaused(paused);
}

bool Voices::IsCrowded(const AudioClip& clip) const {
    int copies = 0;
    for (const Voice& voice : _voices) {
        if (voice.clip != &clip || !voice.isBusy()) continue;
        // A fifth copy is refused while four sound, and so is one that follows another by 0.02 s.
        if (++copies == mostCopiesOfAClip || Time::unscaledTime() - voice.start < leastGap) return true;
    }
    return false;
}

}  // namespace engine
