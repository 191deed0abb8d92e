#include "game/renovate/renovate_managers.hpp"

#include "core/modules/modules.hpp"
#include "game/level/game_level.hpp"

namespace game {

SavedCount& RenovateManager::renovateLevel() const {
    if (!_renovateLevel) _renovateLevel.emplace("Renovate_Level", path());
    return *_renovateLevel;
}

void RenovateManager::LevelUp() {
    renovateLevel().Increment();
    onLevelUp.Dispatch(level());
}

void RenovateManager::SetLevel(int newLevel) {
    if (level() >= newLevel) return;
    renovateLevel().SetValue(newLevel);
    onLevelUp.Dispatch(newLevel);
}

void GroupRenovateManager::Describe(Class<GroupRenovateManager>& type) {
    type.Bind(&GroupRenovateManager::gameLevel);
}

std::string GroupRenovateManager::path() const {
    return gameLevel->GetFile("Renovate");
}

void RenovateManagerBinder::Describe(Class<RenovateManagerBinder>& type) {
    type.Field("_group", &RenovateManagerBinder::_group);
    type.Bind(&RenovateManagerBinder::_renovateManager);
}

Ref<RenovateManager> RenovateManagerBinder::Get() const {
    if (_group) return _renovateManager;
    return Modules::Get<SceneRenovateManager>();
}

}  // namespace game
