/*
 * Defines the record of music and sound volume and a saved wrapper that reads and writes one
 * volume at a time.
 */
#pragma once

#include <string>

#include "core/saves/save_data.hpp"
#include "kit/prelude.hpp"

namespace kit {

struct SoundVolumes {
    void VisitFields(auto&& visit) {
        visit("musicVolume", musicVolume, SaveRange{0, 1});
        visit("soundsVolume", soundsVolume, SaveRange{0, 1});
    }

    // Both start at full volume.
    float musicVolume = 1;
    float soundsVolume = 1;
};

/// The player's two volumes, saved as one record.
class SoundsSaveData : public SaveData<SoundVolumes> {
public:
    using Data = SoundVolumes;

    SoundsSaveData(const std::string& key, Data defaultValue) : SaveData(key, defaultValue) {}

    float musicVolume() const { return savedValue().musicVolume; }
    // The record is saved whole, so the other volume is read back and passed along. The braces
    // follow the field order: music first, then sounds.
    void SetMusicVolume(float volume) { SetSavedValue({volume, soundsVolume()}); }

    float soundsVolume() const { return savedValue().soundsVolume; }
    void SetSoundsVolume(float volume) { SetSavedValue({musicVolume(), volume}); }
};

}  // namespace kit
