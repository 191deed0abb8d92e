#pragma once

namespace engine {

class AudioClip;

/// The device that makes sounds heard. Each of its voices plays one clip at a time; a gain is 0 to 1.
class AudioOutput {
public:
    static constexpr int voiceCount = 32;

    virtual ~AudioOutput() = default;

    /// Ends what the voice was playing. Throws when the clip cannot be decoded.
    virtual void Play(int voice, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
