#pragma once

#include <string>

#include "core/saves/save_data.hpp"
#include "kit/prelude.hpp"

namespace kit {

/// Each from 0 to 1.
struct SoundVolumes {
    void VisitFields(auto&& visit) {
        visit("musicVolume", musicVolume);
        visit("soundsVolume", soundsVolume);
    }

    float musicVolume = 1;
    float soundsVolume = 1;
};

/// The player's two volumes, saved as one record.
class SoundsSaveData : public SaveData<SoundVolumes> {
public:
    using Data = SoundVolumes;

    /// Each volume is held to its range by itself.
    SoundsSaveData(const std::string& key, Data defaultValue);

    float musicVolume() const { return savedValue().musicVolume; }
    void SetMusicVolume(float volume) { SetSavedValue({volume, soundsVolume()}); }

    float soundsVolume() const { return savedValue().soundsVolume; }
    void SetSoundsVolume(float volume) { SetSavedValue({musicVolume(), volume}); }
};

}  // namespace kit
