#include "game/level/level_spawner.hpp"

#include "core/saves/save_paths.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"

namespace game {

void LevelSpawner::Describe(Class<LevelSpawner>& type) {
    type.Field("_configs", &LevelSpawner::_configs).Required();
    // The level must be in the scene, still asleep, when the container scans it.
    type.WakeOrder(WakeOrders::beforeSceneScan);
}

SavedCount& LevelSpawner::currentLevelIndex() {
    if (!_currentLevelIndex) _currentLevelIndex.emplace("CurrentLevel", SavePaths::crossLevelDefaultFile);
    return *_currentLevelIndex;
}

void LevelSpawner::Initialize() {
    _levelInstance->sceneObject().SetActive(true);
}

void LevelSpawner::Created() {
    const auto index = std::min<std::size_t>(currentLevelIndex().value(), _configs.size() - 1);
    const GameLevel& levelTemplate = *_configs[index]->levelTemplate;
    levelTemplate.sceneObject().SetActive(false);
    _levelInstance = Instantiate(levelTemplate);
    _levelInstance->onComplete.Once(this, [this] { currentLevelIndex().Increment(); });
}

}  // namespace game
