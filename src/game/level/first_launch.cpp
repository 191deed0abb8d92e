/*
 * Fills a greeting popup with the level's name and reports a press on its start button; a separate
 * player waits for scene loading to complete on a first launch.
 */
#include "game/level/first_launch.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_level.hpp"
#include "kit/scenes/scene_load_manager.hpp"

namespace game {

void FirstLaunchPopup::Describe(Class<FirstLaunchPopup>& type) {
    type.Base<TypePopup>();
    type.Field("_startButton", &FirstLaunchPopup::_startButton).Required();
    type.Field("_levelNameText", &FirstLaunchPopup::_levelNameText).Required();
    type.Bind(&FirstLaunchPopup::level);
}

void FirstLaunchPopup::OnShowStart() {
    _levelNameText->SetText(level->leveName());
    // Hooked for as long as the popup shows; OnHideStart takes it off, so showing it again does
    // not make one press count twice.
    _startButton->onClick.Add(this, &FirstLaunchPopup::Launch);
}

void FirstLaunchPopup::OnHideStart() {
    _startButton->onClick.Remove(this, &FirstLaunchPopup::Launch);
}

void FirstLaunchPopup::Launch() {
    // Sent before Hide, so listeners run while the popup is still open.
    onLaunch.Dispatch();
    Hide();
}

void FirstLaunchPlayer::Describe(Class<FirstLaunchPlayer>& type) {
    type.Bind(&FirstLaunchPlayer::level);
}

void FirstLaunchPlayer::Starting() {
    const auto loader = SceneLoadManager::instance();
    // isFirstLaunch still answers true after GameLevel::Created has stored the launch, because the
    // level also keeps a flag for this run. If loading is already over, nothing is hooked.
    if (level->isFirstLaunch() && loader->isLoading())
        loader->onLoadingCompleted.Once(this, &FirstLaunchPlayer::Show);
}

}  // namespace game
