#pragma once

#include "kit/sounds/sound_manager.hpp"

namespace engine {
class Slider;
}

namespace kit {

/// Shows one of the saved volumes on a canvas slider that runs from 0 to 1, and saves its changes.
class SettingVolumeSlider : public Component {
public:
    static void Describe(Class<SettingVolumeSlider>& type);

    Ref<SoundManager> soundManager;

protected:
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    void Enabled() override;
    void Disabled() override;

private:
    Ref<Slider> _slider;
};

class MusicVolumeSlider : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settings().musicVolume(); }
    void SetVolume(float volume) override { soundManager->settings().SetMusicVolume(volume); }
};

class SoundsVolumeSlider : public SettingVolumeSlider {
    float GetVolume() const override { return soundManager->settings().soundsVolume(); }
    void SetVolume(float volume) override { soundManager->settings().SetSoundsVolume(volume); }
};

}  // namespace kit
