/*
 * Carries the saved volumes to the mixer, once on starting and again on each change while enabled,
 * turning a 0 to 1 setting into decibels on the way.
 */
#include "kit/sounds/sound_manager.hpp"

#include "engine/audio/audio_mixer.hpp"

namespace kit {

void SoundManager::Describe(Class<SoundManager>& type) {
    type.Field("_mixer", &SoundManager::_mixer).Required();
    type.Field("_minVolume", &SoundManager::_minVolume);
}

SoundsSaveData& SoundManager::settings() {
    // Built on first use, so whoever asks first, a slider or this component, gets the same record.
    if (!_settings) _settings.emplace("SoundSetting", SoundVolumes());
    return *_settings;
}

void SoundManager::Enabled() {
    WhileEnabled(settings().changed.On(this, &SoundManager::ActualizeSetting));
}

float SoundManager::GetVolume(float percentage) const {
    // Compared as doubles, so a slider at 0.05f is still heard.
    if (static_cast<double>(percentage) <= 0.05) return AudioGroup::silence;
    // Linear in decibels: with _minVolume at -40, a setting of 0.25 gives -40 + 10 = -30, and 1
    // gives 0.
    return _minVolume - percentage * _minVolume;
}

void SoundManager::SetVolume(std::string_view parameter, float percentage) {
    _mixer->SetParameter(parameter, GetVolume(percentage));
}

void SoundManager::ActualizeSetting() {
    SetVolume(SoundParameter::soundVolume, settings().soundsVolume());
    SetVolume(SoundParameter::musicVolume, settings().musicVolume());
}

}  // namespace kit
