#include "kit/sounds/volume_sliders.hpp"

#include "engine/ui/slider.hpp"

namespace kit {

void SettingVolumeSlider::Describe(Class<SettingVolumeSlider>& type) {
    type.Field("_slider", &SettingVolumeSlider::_slider).Required();
    type.Bind(&SettingVolumeSlider::soundManager);
}

void SettingVolumeSlider::Enabled() {
    // Before listening, so that showing the volume does not save it.
    _slider->SetValue(GetVolume());
    _slider->onSlide.Add(this, &SettingVolumeSlider::SetVolume);
}

void SettingVolumeSlider::Disabled() {
    if (_slider) _slider->onSlide.Remove(this, &SettingVolumeSlider::SetVolume);
}

}  // namespace kit
