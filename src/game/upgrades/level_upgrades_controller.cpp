/*
 * Builds the save path from the level's id, so that a level with id "3" gets a file named
 * `upgrades_3.save`, separate from other levels' files.
 */
#include "game/upgrades/level_upgrades_controller.hpp"

#include "core/saves/save_paths.hpp"
#include "game/level/game_level.hpp"

namespace game {

void LevelUpgradesController::Describe(Class<LevelUpgradesController>& type) {
    type.Base<UpgradesController>();
    type.Bind(&LevelUpgradesController::level);
}

std::string LevelUpgradesController::GetFilePath() const {
    return SavePaths::crossLevelFolder + "upgrades_" + level->id() + ".save";
}

}  // namespace game
