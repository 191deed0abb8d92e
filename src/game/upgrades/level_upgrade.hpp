#pragma once

#include "game/prelude.hpp"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

class LevelUpgradeExecutor;

/// Something in a level's shop, bought once.
class LevelUpgrade : public Asset {
public:
    static void Describe(Class<LevelUpgrade>& type);

    /// Its save key.
    std::string id;
    std::string name;
    std::string description;
    Ref<Texture> icon;
    int price = 0;
    Ref<LevelUpgradeExecutor> executor;
};

class LevelUpgradesCollection : public Asset {
public:
    static void Describe(Class<LevelUpgradesCollection>& type);

    /// Its own, then those of each nested collection.
    std::vector<Ref<LevelUpgrade>> upgrades() const;

private:
    void Loaded() override;
    bool Nests(const LevelUpgradesCollection& collection) const;

    std::vector<Ref<LevelUpgrade>> _upgrades;
    std::vector<Ref<LevelUpgradesCollection>> _collections;
};

}  // namespace game
