/*
 * Pairs a component's save key with the path that the level gives its file.
 */
#include "game/level/level_save_key.hpp"

#include "game/level/game_level.hpp"

namespace game {

std::pair<std::string, std::string> IKeepsLevelSave::SavedIn(const GameLevel& level) const {
    LevelSaveKey saved = levelSaveKey();
    return {std::move(saved.key), level.GetFile(saved.file)};
}

}  // namespace game
