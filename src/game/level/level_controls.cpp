/*
 * Small level controls that write the level's name once at the start, load the current scene again
 * by its name, and hide the popups in the world.
 */
#include "game/level/level_controls.hpp"

#include "game/level/game_level.hpp"
#include "kit/popups/popup_storage.hpp"
#include "kit/scenes/scene_load_manager.hpp"

namespace game {

void LevelLabel::Describe(Class<LevelLabel>& type) {
    type.Base<SingleLabelPanel>();
    type.Bind(&LevelLabel::level);
}

void LevelLabel::Starting() {
    SetLabel(level->leveName());
}

void ReloadLevelButton::OnClick() {
    SceneLoadManager::instance()->ChangeScene(scene().name());
}

void PopupCloser::Describe(Class<PopupCloser>& type) {
    type.Bind(&PopupCloser::popupStorage);
    // Scene data calls the method by this string, so it has to stay when the method is renamed.
    type.Action("Hide", &PopupCloser::Hide);
}

void PopupCloser::Hide() {
    popupStorage->HideAllWorldPopups();
}

}  // namespace game
