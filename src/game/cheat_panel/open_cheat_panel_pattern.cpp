/*
 * Unlocks the developer panel by repeated taps and opens it afterwards. Each tap goes to
 * `OnClick`, which reads the saved flag first: when set, it shows the popup, otherwise it counts
 * the tap.
 */
#include "game/cheat_panel/open_cheat_panel_pattern.hpp"

#include "core/saves/save_paths.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/popups/popup_storage.hpp"

namespace game {

void OpenCheatPanelPattern::Describe(Class<OpenCheatPanelPattern>& type) {
    type.Field("_popupId", &OpenCheatPanelPattern::_popupId).Required();
    type.Field("_clicksCount", &OpenCheatPanelPattern::_clicksCount);
    type.Field("_patternButton", &OpenCheatPanelPattern::_patternButton);
    type.Bind(&OpenCheatPanelPattern::popupStorage);
}

TheSaveProperty<bool>& OpenCheatPanelPattern::cheatPanelActivated() {
    struct Shared {
        TheSaveProperty<bool> activated{"CheatPanelOpened", SavePaths::crossLevelDefaultFile, false};
    };
    return Service<Shared>().activated;
}

// The count restarts here, so the unlocking taps must all fall within one enabled period.
void OpenCheatPanelPattern::Enabled() {
    _clicks = 0;
    ButtonListener::Enabled();
}

// With `_clicksCount` at 5, the fifth tap only saves the flag, and the sixth is the first to show
// the popup.
void OpenCheatPanelPattern::OnClick() {
    if (cheatPanelActivated().value()) {
        const auto popup = popupStorage->Get(_popupId);
        if (!popup) throw std::logic_error(label() + ": there is no popup \"" + _popupId + "\"");
        popup->Show();
    } else if (_patternButton && ++_clicks >= _clicksCount) {
        cheatPanelActivated().SetValue(true);
    }
}

}  // namespace game
