#pragma once

#include "game/prelude.hpp"

namespace game {

class GameLevel;
class LevelImageConfig;
class LevelUpgradesCollection;

/// Everything that makes one level itself.
class LevelConfig : public Asset {
public:
    static void Describe(Class<LevelConfig>& type);

    int maxOrderAmount = 2;
    /// The soft currency on the level's first launch.
    int startAmount = 0;
    /// Names its save folder and its checkpoints: changing it starts the level afresh. A plain name, as
    /// `SavePaths::WhyNotALevelId` says.
    std::string id;
    std::string name;
    Ref<LevelImageConfig> image;
    Ref<LevelUpgradesCollection> upgrades;
    Ref<GameLevel> levelTemplate;

protected:
    /// Refuses an id that cannot name a save folder of its own.
    void Read(const Data& data) override;
};

}  // namespace game
