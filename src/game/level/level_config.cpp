/*
 * Maps a level's data onto its settings and refuses, while loading, an id that cannot name a save
 * folder.
 */
#include "game/level/level_config.hpp"

#include "core/saves/save_paths.hpp"

#include "game/level/game_level.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/upgrades/level_upgrade.hpp"

namespace game {

void LevelConfig::Describe(Class<LevelConfig>& type) {
    type.Field("maxOrderAmount", &LevelConfig::maxOrderAmount);
    type.Field("startAmount", &LevelConfig::startAmount).Range(0);
    type.Field("id", &LevelConfig::id).Required();
    type.Field("name", &LevelConfig::name).Required();
    type.Field("image", &LevelConfig::image).Required();
    type.Field("upgrades", &LevelConfig::upgrades).Required();
    type.Field("levelTemplate", &LevelConfig::levelTemplate).Required();
}

void LevelConfig::Read(const Data& data) {
    // Comes first because it fills in the id that the check below looks at.
    Asset::Read(data);
    // An empty answer means that the id will do.
    const std::string why = SavePaths::WhyNotALevelId(id);
    if (why.empty()) return;
    // The failure is reported at the "id" entry if the data has one, otherwise at the record as a
    // whole.
    const auto place = data.Find("id");
    (place ? *place : data).Fail(why);
}

}  // namespace game
