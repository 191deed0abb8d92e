#pragma once

#include "game/prelude.hpp"
#include "idle/upgrades/upgrades_controller.hpp"

namespace game {

class GameLevel;

/// Keeps levelled upgrades apart for each level.
class LevelUpgradesController : public UpgradesController {
public:
    static void Describe(Class<LevelUpgradesController>& type);

    Ref<GameLevel> level;

private:
    std::string GetFilePath() const override;
};

}  // namespace game
