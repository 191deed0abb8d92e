#pragma once

#include <optional>
#include <string_view>

#include "kit/sounds/sounds_save_data.hpp"

namespace engine {
class AudioMixer;
}

namespace kit {

/// The names under which the mixer exposes its volumes.
namespace SoundParameter {
inline constexpr std::string_view masterVolume = "MasterVolume";
inline constexpr std::string_view soundVolume = "SoundVolume";
inline constexpr std::string_view musicVolume = "MusicVolume";
}  // namespace SoundParameter

/// Keeps the mixer at the player's saved volumes.
class SoundManager : public Component, public ICrossSceneModule {
public:
    static void Describe(Class<SoundManager>& type);

    SoundsSaveData& settings();
    const SoundsSaveData::Data& settingData() { return settings().savedValue(); }

private:
    void Created() override { KeepAcrossScenes(sceneObject()); }
    void Enabled() override;
    void Starting() override { ActualizeSetting(); }

    /// In decibels.
    float GetVolume(float percentage) const;
    void SetVolume(std::string_view parameter, float percentage);
    void ActualizeSetting();

    Ref<AudioMixer> _mixer;
    /// Decibels where the scale would reach a setting of 0; full volume is 0 dB.
    float _minVolume = 0;

    std::optional<SoundsSaveData> _settings;
};

}  // namespace kit
