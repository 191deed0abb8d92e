/*
 * Keeps saved renovation levels and announces when they rise. The base class opens the saved count
 * at first use, while the scene-wide and the group manager each supply their highest level and the
 * group one its own file. A binder picks which of the two a model follows.
 */
#include "game/renovate/renovate_managers.hpp"

#include "core/modules/modules.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/milestone_effects.hpp"
#include "game/renovate/scene_renovation.hpp"

namespace game {

SavedCount& RenovateManager::renovateLevel() const {
    // The highest level is asked for once, as the count is opened, so whatever it is worked out
    // from must be in place by then.
    if (!_renovateLevel) _renovateLevel.emplace("Renovate_Level", path(), highestLevel());
    return *_renovateLevel;
}

void RenovateManager::LevelUp() {
    renovateLevel().Increment();
    // The level is read back from the count, so listeners get the stored value.
    onLevelUp.Dispatch(level());
}

void RenovateManager::SetLevel(int newLevel) {
    if (level() >= newLevel) return;
    renovateLevel().SetValue(newLevel);
    onLevelUp.Dispatch(newLevel);
}

void SceneRenovateManager::Describe(Class<SceneRenovateManager>& type) {
    type.Bind(&SceneRenovateManager::renovation);
}

int SceneRenovateManager::highestLevel() const {
    return renovation ? renovation->lastLevel() : 0;
}

void GroupRenovateManager::Describe(Class<GroupRenovateManager>& type) {
    type.Bind(&GroupRenovateManager::gameLevel);
}

std::string GroupRenovateManager::path() const {
    return gameLevel->GetFile("Renovate");
}

int GroupRenovateManager::highestLevel() const {
    int highest = 0;
    // Inactive effects count too. Targets of 2 and 5 give 5, and a level without such effects
    // gives 0.
    for (const auto& effect : gameLevel->FindAllBelow<RenovateMilestoneEffect>(Inactive::Include))
        highest = std::max(highest, effect->targetLevel());
    return highest;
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
