#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/audio_output.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

/// The system's audio device. Short clips are decoded when first played, and one long clip is streamed.
class SoundCard : public engine::AudioOutput {
public:
    /// Null, after one line on stderr, when there is no device.
    static std::unique_ptr<SoundCard> Open();

    SoundCard(const SoundCard&) = delete;
    ~SoundCard() override;

    void Play(int voice, const engine::AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;

private:
    static constexpr int noVoice = -1;

    SoundCard() = default;

    Mix_Chunk* Decoded(const engine::AudioClip& clip);

    std::map<std::filesystem::path, Mix_Chunk*> _decoded;
    _Mix_Music* _stream = nullptr;
    int _streamingVoice = noVoice;
};

}  // namespace platform
