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

    /// What a level may sell: nesting may bring a collection no further.
    static constexpr std::size_t mostUpgrades = 256;

    /// Its own, then those of each nested collection.
    std::vector<Ref<LevelUpgrade>> upgrades() const;

protected:
    void Read(const Data& data) override;
    /// Refuses an executor that replaces its own effect and is sold twice, once every upgrade is loaded.
    void Loaded() override;

private:
    std::vector<Ref<LevelUpgrade>> _upgrades;
    std::vector<Ref<LevelUpgradesCollection>> _collections;
    /// Of `upgrades()`; none while it is being read.
    std::optional<std::size_t> _count;
};

}  // namespace game
