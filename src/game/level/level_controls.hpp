#pragma once

#include "game/prelude.hpp"
#include "kit/buttons/button_listener.hpp"
#include "kit/hud/label_panel.hpp"

namespace kit {
class PopupStorage;
}  // namespace kit

namespace game {

class GameLevel;

/// Shows the level's name.
class LevelLabel : public SingleLabelPanel {
public:
    static void Describe(Class<LevelLabel>& type);

    Ref<GameLevel> level;

private:
    void Starting() override;
};

/// Loads the scene anew, and with it whichever level the saved counter now names.
class ReloadLevelButton : public ButtonListener {
    void OnClick() override;
};

/// Lets scene data close every popup that stands in the world.
class PopupCloser : public Component {
public:
    static void Describe(Class<PopupCloser>& type);

    void Hide();

    Ref<PopupStorage> popupStorage;
};

}  // namespace game
