#pragma once

#include <optional>

#include "core/saves/save_paths.hpp"
#include "game/level/saved_count.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
class SceneRenovation;

/// Keeps a saved renovation level, which only ever rises.
class RenovateManager : public Component {
public:
    SavedCount& renovateLevel() const;
    int level() const { return renovateLevel().value(); }

    /// Stops at the highest.
    void LevelUp();
    /// Ignores a level that is not above the current one.
    void SetLevel(int newLevel);

    TheSignal<int> onLevelUp;

protected:
    virtual std::string path() const { return SavePaths::crossLevelDefaultFile; }
    /// The most that play can raise it to.
    virtual int highestLevel() const = 0;

private:
    mutable std::optional<SavedCount> _renovateLevel;
};

/// The renovation that the player asks for. All levels share it.
class SceneRenovateManager : public RenovateManager, public ISceneModule {
public:
    static void Describe(Class<SceneRenovateManager>& type);

    Ref<SceneRenovation> renovation;

private:
    /// The last of the renovation's list; 0 without a renovation to buy.
    int highestLevel() const override;
};

/// A renovation that milestones bring. All of a level's group managers share one saved key.
class GroupRenovateManager : public RenovateManager, public IGroupModule {
public:
    static void Describe(Class<GroupRenovateManager>& type);

    Ref<GameLevel> gameLevel;

private:
    std::string path() const override;
    /// The highest that a milestone of the level raises it to.
    int highestLevel() const override;
};

/// Says which manager the renovation model on its object follows.
class RenovateManagerBinder : public Component {
public:
    static void Describe(Class<RenovateManagerBinder>& type);

    /// Null when there is none, or its group has not woken.
    Ref<RenovateManager> Get() const;

private:
    bool _group = false;
    Ref<GroupRenovateManager> _renovateManager;
};

}  // namespace game
