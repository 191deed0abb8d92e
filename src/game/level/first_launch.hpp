#pragma once

#include "game/prelude.hpp"
#include "kit/popups/base_popup.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameLevel;

/// A greeting with the level's name and a start button.
class FirstLaunchPopup : public TypePopup, public ISceneModule {
public:
    static void Describe(Class<FirstLaunchPopup>& type);

    Ref<GameLevel> level;
    TheSignal<> onLaunch;

private:
    void OnShowStart() override;
    void OnHideStart() override;
    void Launch();

    Ref<Button> _startButton;
    Ref<Text> _levelNameText;
};

/// Waits for the loading screen to lift on a level's first launch. Levels open without a greeting, so
/// `Show` has nothing to do.
class FirstLaunchPlayer : public Component {
public:
    static void Describe(Class<FirstLaunchPlayer>& type);

    void Show() {}

    Ref<GameLevel> level;

private:
    void Starting() override;
};

}  // namespace game
