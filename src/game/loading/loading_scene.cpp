/*
 * Checks analytics once at the start, and either schedules the scene change directly or leaves it
 * to the loaded signal.
 */
#include "game/loading/loading_scene.hpp"

#include "kit/analytics/analytics.hpp"
#include "kit/scenes/scene_load_manager.hpp"

namespace game {

void LoadingScene::Describe(Class<LoadingScene>& type) {
    type.Field("_gameSceneName", &LoadingScene::_gameSceneName).Required();
    type.Bind(&LoadingScene::analytics);
}

void LoadingScene::Starting() {
    if (analytics->isLoaded())
        Load();
    else
        analytics->loaded.Once(this, &LoadingScene::Load);
}

void LoadingScene::Load() {
    // The callback carries its own copy of the name, so it needs nothing from this component when
    // it fires.
    tween::Delay(1, [name = _gameSceneName] { SceneLoadManager::instance()->ChangeScene(name); });
}

}  // namespace game
