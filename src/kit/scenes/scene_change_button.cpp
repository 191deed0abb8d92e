/*
 * Passes a scene name from scene data to the load manager, either on a button click or through an
 * action called "Change". The click listener is attached only while the component is enabled.
 */
#include "kit/scenes/scene_change_button.hpp"

#include "engine/ui/button.hpp"
#include "kit/scenes/scene_load_manager.hpp"

namespace kit {

void SceneChangeButton::Describe(Class<SceneChangeButton>& type) {
    type.Field("_sceneName", &SceneChangeButton::_sceneName).Required();
}

Button& SceneChangeButton::button() const {
    return Own(_button);
}

void SceneChangeButton::Enabled() {
    button().onClick.Add(this, &SceneChangeButton::OnClick);
}

void SceneChangeButton::Disabled() {
    // Must name the same object and method as the `Add` in `Enabled`, so that enabling again does
    // not leave two listeners.
    button().onClick.Remove(this, &SceneChangeButton::OnClick);
}

void SceneChangeButton::OnClick() {
    SceneLoadManager::instance()->ChangeScene(_sceneName);
}

void SceneLoadManagerTest::Describe(Class<SceneLoadManagerTest>& type) {
    type.Field("_sceneName", &SceneLoadManagerTest::_sceneName).Required();
    type.Action("Change", &SceneLoadManagerTest::Change);
}

void SceneLoadManagerTest::Change() {
    SceneLoadManager::instance()->ChangeScene(_sceneName);
}

}  // namespace kit
