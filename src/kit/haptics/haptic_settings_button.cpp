/*
 * Keeps the saved haptics switch, the haptic service and the two views in step. Initialize,
 * Enabled and each click all end in Actualize, which copies the saved value to the others.
 */
#include "kit/haptics/haptic_settings_button.hpp"

#include "core/models/button.hpp"
#include "core/saves/save_paths.hpp"
#include "kit/haptics/haptic_service.hpp"

namespace kit {

void HapticSettingsButton::Describe(Class<HapticSettingsButton>& type) {
    type.Field("_activeView", &HapticSettingsButton::_activeView).Required();
    type.Field("_disabledView", &HapticSettingsButton::_disabledView).Required();
    type.Bind(&HapticSettingsButton::_hapticService);
}

void HapticSettingsButton::Enabled() {
    WhileEnabled(Own(_button).onClick.On(this, &HapticSettingsButton::OnClick));
    Actualize();
}

TheSaveProperty<bool>& HapticSettingsButton::setting() {
    // Built on first use, whichever of Initialize and Enabled comes first.
    if (!_setting) _setting.emplace("HapticEnabled", SavePaths::appDefaultFile, true);
    return *_setting;
}

void HapticSettingsButton::Actualize() {
    const bool isOn = setting().value();
    _hapticService->SetEnabled(isOn);
    _activeView->SetActive(isOn);
    _disabledView->SetActive(!isOn);
}

void HapticSettingsButton::OnClick() {
    // Saved before Actualize, which reads the value back from the setting and would otherwise show
    // the old state.
    setting().SetValue(!setting().value());
    Actualize();
}

}  // namespace kit
