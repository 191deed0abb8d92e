#include "kit/sounds/sounds_save_data.hpp"

namespace kit {

SoundsSaveData::SoundsSaveData(const std::string& key, Data defaultValue) : SaveData(key, defaultValue) {
    const auto isVolume = [](float volume) { return volume >= 0 && volume <= 1; };
    if (isVolume(musicVolume()) && isVolume(soundsVolume())) return;

    property.KeepAsDamaged();
    SetSavedValue({isVolume(musicVolume()) ? musicVolume() : defaultValue.musicVolume,
                   isVolume(soundsVolume()) ? soundsVolume() : defaultValue.soundsVolume});
}

}  // namespace kit
