#pragma once

#include "core/saves/save_property.hpp"
#include "game/prelude.hpp"
#include "kit/buttons/button_listener.hpp"

namespace kit {
class PopupStorage;
}  // namespace kit

namespace game {

/// Opens the developer panel, once enough taps on a pattern button have unlocked it for good.
class OpenCheatPanelPattern : public ButtonListener {
public:
    static void Describe(Class<OpenCheatPanelPattern>& type);

    static TheSaveProperty<bool>& cheatPanelActivated();

    Ref<PopupStorage> popupStorage;

private:
    void Enabled() override;
    void OnClick() override;

    std::string _popupId;
    int _clicksCount = 0;
    /// Whether taps on this button count.
    bool _patternButton = false;
    int _clicks = 0;
};

}  // namespace game
