#pragma once

#include <optional>

#include "core/balance/game_balance_value_config.hpp"
#include "game/level/level_save_key.hpp"
#include "game/level/saved_count.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
class IncomeManager;
struct IncomeModel;
class ItemConfig;
class UpgradePointPopup;
class World;

/// What a station's levels cost and earn.
class ProducerUpgradeConfig : public Asset {
public:
    static void Describe(Class<ProducerUpgradeConfig>& type);

    std::string id;
    /// The level at which it is fully upgraded, from 1 to `maxLevels`.
    int levels = 0;
    GameBalanceValueConfig price;
    /// Income per item.
    GameBalanceValueConfig reward;

    /// Far more than a level needs (the shipped ones sell 24): each level is priced as the file is read.
    static constexpr int maxLevels = 1000;

protected:
    /// Refuses, at any level, a price below 1 or a reward that earns less than 1 a sale: a station that
    /// cannot be bought or earns nothing leaves its level stuck.
    void Read(const Data& data) override;
};

/// An upgradeable station that makes one kind of item at the producers below it. Its level sets the item's
/// income.
class ProducersUpgradePoint : public Component,
                              public IGroupModule,
                              public ISceneInitializer,
                              public IKeepsLevelSave {
public:
    static void Describe(Class<ProducersUpgradePoint>& type);

    const std::string& id() const { return _upgradeConfig->id; }
    const ItemConfig& itemConfig() const { return *_itemConfig; }
    const ProducerUpgradeConfig& upgradeConfig() const { return *_upgradeConfig; }
    SavedCount& upgradeLevel() const;
    LevelSaveKey levelSaveKey() const override;
    float startProduceDuration() const;

    float GetPrice() const;
    bool IsFullUpgraded() const;
    /// Takes no money and minds no last level: the caller sees to both.
    void Upgrade();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<World> world;
    Ref<GameLevel> level;
    Ref<IncomeManager> incomeManager;
    Ref<UpgradePointPopup> popup;

    TheSignal<int> onLevelUp;
    /// Its level or its item's income has changed.
    TheSignal<> onChange;
    TheSignal<> onReachMilestone;

private:
    void Created() override;
    void Enabled() override;
    void UpdateModifier();
    void OnChange(const IncomeModel& model);

    Ref<ItemConfig> _itemConfig;
    Ref<ProducerUpgradeConfig> _upgradeConfig;
    mutable std::optional<SavedCount> _level;
    bool _upgrading = false;
};

}  // namespace game
