#pragma once

#include <optional>

#include "core/models/completable.hpp"
#include "core/saves/save_property.hpp"
#include "game/level/level_save_key.hpp"
#include "game/prelude.hpp"

namespace kit {
class IAnalytics;
class SoftCurrencyModel;
}  // namespace kit

namespace game {

class BoxThrower;
class BuyZonePopup;
class GameLevel;

class BuyZoneConfig : public Asset {
public:
    static void Describe(Class<BuyZoneConfig>& type);

    /// Its save key.
    std::string id;
    std::string name;
    int price = 0;
};

/// A marked spot, paid for once, that unlocks part of the level. Its own object is the marker.
class BuyZone : public Component,
                public ICompletable,
                public ILocalModule,
                public ISceneInitializer,
                public IKeepsLevelSave {
public:
    static void Describe(Class<BuyZone>& type);

    const BuyZoneConfig& config() const { return *_config; }
    float price() const { return _config->price; }
    const std::vector<Ref<SceneObject>>& unlockedObjects() const { return _unlockedObjects; }
    TheSaveProperty<bool>& isBought() const;
    LevelSaveKey levelSaveKey() const override;
    bool completed() const override { return isBought().value(); }

    /// Does nothing when it is bought already or the money is short.
    void Buy();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<IAnalytics> analytics;
    Ref<GameLevel> level;
    Ref<BuyZonePopup> popup;
    Ref<SoftCurrencyModel> currencyModel;
    Ref<BoxThrower> boxThrower;

private:
    Ref<BuyZoneConfig> _config;
    std::vector<Ref<SceneObject>> _unlockedObjects;
    mutable std::optional<TheSaveProperty<bool>> _isBought;
};

}  // namespace game
