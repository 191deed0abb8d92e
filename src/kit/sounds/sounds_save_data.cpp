#include "kit/sounds/sounds_save_data.hpp"

namespace kit {

namespace {

bool IsVolume(float volume) {
    return volume >= 0 && volume <= 1;
}

SoundVolumes Usable(TheSaveProperty<SoundVolumes>& property) {
    const SoundVolumes saved = property.value();
    if (IsVolume(saved.musicVolume) && IsVolume(saved.soundsVolume)) return saved;

    property.KeepAsDamaged();
    const SoundVolumes goodCopy = property.goodCopyValue();
    const SoundVolumes fallback = property.defaultValue();
    const auto usable = [](float volume, float goodVolume, float defaultVolume) {
        return IsVolume(volume) ? volume : IsVolume(goodVolume) ? goodVolume : defaultVolume;
    };
    return {usable(saved.musicVolume, goodCopy.musicVolume, fallback.musicVolume),
            usable(saved.soundsVolume, goodCopy.soundsVolume, fallback.soundsVolume)};
}

}  // namespace

SoundsSaveData::SoundsSaveData(const std::string& key, Data defaultValue)
    : SaveData(key, defaultValue, Usable) {}

}  // namespace kit
