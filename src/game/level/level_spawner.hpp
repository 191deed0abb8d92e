#pragma once

#include <optional>

#include "game/level/saved_count.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
class LevelConfig;

/// Places the level that the saved counter names, and advances the counter when it is completed.
/// It must be the scene's first initializer: the others expect the level to be awake.
class LevelSpawner : public Component, public ISceneInitializer {
public:
    static void Describe(Class<LevelSpawner>& type);

    SavedCount& currentLevelIndex();
    /// In playing order.
    const std::vector<Ref<LevelConfig>>& configs() const { return _configs; }

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

private:
    void Created() override;
    /// Refuses a level that would load and then go nowhere.
    void CheckLevels() const;

    std::vector<Ref<LevelConfig>> _configs;
    std::optional<SavedCount> _currentLevelIndex;
    Ref<GameLevel> _levelInstance;
};

/// Levels are played in their configured order, so there is nothing to select.
class LevelSelector {};

}  // namespace game
