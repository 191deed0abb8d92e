/*
 * Plays the engine's voices through SDL_mixer, each voice on the channel of the same number. A
 * long clip takes the mixer's single music track instead if that is free, and _streamingVoice
 * remembers whose it is, so that SetGain and Stop reach the right one. Decoded clips stay in
 * memory until the card is destroyed.
 */
#include "platform/sound_card.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/runtime/report.hpp"

namespace platform {
namespace {

constexpr int sampleRate = 44'100;
constexpr int bufferSamples = 1024;
constexpr float streamedFromSeconds = 8;

/// Sound libraries print a screenful when they find no device.
class QuietStderr {
public:
    // Member initialisers run before this body, so _original already holds the real stderr when it
    // is replaced.
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const QuietStderr quiet;
    // Allowing no changes of format makes SDL convert for the device, so SoftenPeaks can count on
    // floats.
    return Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferSamples, nullptr, 0) == 0;
}

/// Bends the peaks of a loud mix below full scale, where they would otherwise be cut off.
void SoftenPeaks(void*, Uint8* bytes, int size) {
    constexpr float knee = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float excess = std::abs(sample) - knee;
        // Louder samples approach 1 without reaching it: 1.0 has an excess of 0.3 and becomes 0.7
        // + 0.3 * 0.3 / 0.6 = 0.85. The curve leaves the knee at slope 1, so there is no audible
        // kink.
        if (excess > 0) sample = std::copysign(knee + (1 - knee) * excess / (excess + 1 - knee), sample);
    }
}

[[noreturn]] void ThrowUnplayable(const engine::AudioClip& clip) {
    throw std::runtime_error(fmt::format("cannot play {}: {}", clip.label(), Mix_GetError()));
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    if (!OpenDevice()) {
        engine::Warn(fmt::format("no audio device, so the game is silent ({})", SDL_GetError()));
        // Shutting SDL's audio down takes a tenth of a second, so it is left running.
        return nullptr;
    }
    Mix_AllocateChannels(voiceCount);
    Mix_SetPostMix(SoftenPeaks, nullptr);
    return std::unique_ptr<SoundCard>(new SoundCard);
}

SoundCard::~SoundCard() {
    // Music and chunks are freed while the mixer is still open, before it and SDL's audio are shut
    // down.
    Mix_FreeMusic(_stream);
    for (const auto& [file, chunk] : _decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Play(int voice, const engine::AudioClip& clip, bool loop, float gain) {
    Stop(voice);
    const int repeats = loop ? -1 : 0;
    // A long clip is decoded whole when another voice holds the music track. Stop has already
    // freed the track if it was this voice's own.
    if (clip.length() < streamedFromSeconds || Mix_PlayingMusic()) {
        SetGain(voice, gain);
        Mix_PlayChannel(voice, Decoded(clip), repeats);
        return;
    }

    Mix_FreeMusic(std::exchange(_stream, Mix_LoadMUS(clip.file().c_str())));
    // Must be set before SetGain, which would otherwise change the channel's volume and not the
    // music's.
    _streamingVoice = voice;
    SetGain(voice, gain);
    if (!_stream || Mix_PlayMusic(_stream, repeats) != 0) ThrowUnplayable(clip);
}

void SoundCard::SetGain(int voice, float gain) {
    // Rounding up keeps faint sounds audible: a gain of 0.001 gives volume 1, and only 0 is
    // silent.
    const auto volume = static_cast<int>(std::ceil(gain * MIX_MAX_VOLUME));
    if (voice == _streamingVoice)
        Mix_VolumeMusic(volume);
    else
        Mix_Volume(voice, volume);
}

void SoundCard::Stop(int voice) {
    Mix_HaltChannel(voice);
    if (voice != _streamingVoice) return;
    Mix_HaltMusic();
    _streamingVoice = noVoice;
}

void SoundCard::SetPaused(bool paused) {
    constexpr int everyChannel = -1;
    paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

Mix_Chunk* SoundCard::Decoded(const engine::AudioClip& clip) {
    // A new entry starts as null and is filled through the reference. After a failed load it stays
    // null, so the next call tries again.
    Mix_Chunk*& chunk = _decoded[clip.file()];
    if (!chunk) chunk = Mix_LoadWAV(clip.file().c_str());
    if (!chunk) ThrowUnplayable(clip);
    return chunk;
}

}  // namespace platform
