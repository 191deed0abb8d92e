#pragma once

#include <array>

#include "engine/audio/audio_output.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class AudioSource;

/// Shares the output's voices among the sources, so that a shower of paint balls patters and never roars.
class Voices {
public:
    static constexpr int mostCopiesOfAClip = 4;
    /// Copies that start closer together than this many seconds are heard as one, only louder.
    static constexpr double leastGap = 0.03;

    Voices();

    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Passes changes of volume on to the output.
    void Step();
    void SetPaused(bool paused);

private:
    struct Voice {
        bool isBusy() const;

        Ref<const AudioSource> source;
        const AudioClip* clip = nullptr;
        double start = 0;
        double end = 0;
        float gain = 0;
    };

    bool IsCrowded(const AudioClip& clip) const;
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - _voices.data()); }

    AudioOutput* _output;
    std::array<Voice, AudioOutput::voiceCount> _voices;
};

}  // namespace engine
