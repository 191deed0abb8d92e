#pragma once

#include "game/prelude.hpp"

namespace kit {
class EffectPlayer;
class Hud;
class IAnalytics;
class SoftCurrencyModel;
}  // namespace kit

namespace game {

class CameraSwipeController;
class CustomersManager;
class SceneRenovateManager;

/// The player's renovations. Each lets customers order one more item; its price must be in the wallet, but
/// is not taken.
class SceneRenovation : public Component, public ISceneModule, public ISceneInitializer {
public:
    static void Describe(Class<SceneRenovation>& type);

    float GetPrice() const;
    bool CanRenovate() const;
    bool isRenovating() const { return _cashedLevel > 0; }
    /// Counts a renovation that is still under way.
    bool IsFullyRenoved() const { return level() + _cashedLevel >= lastLevel(); }
    void Renovate();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    /// The highest that the saved renovation level may be.
    int lastLevel() const { return std::max(0, static_cast<int>(_prices.size()) - 1); }

    Ref<IAnalytics> analytics;
    Ref<SceneRenovateManager> renovateManager;
    Ref<CameraSwipeController> swipeController;
    Ref<SoftCurrencyModel> currencyModel;
    Ref<CustomersManager> customersManager;
    Ref<Hud> hud;
    TheSignal<> onRenovate;

private:
    int level() const;
    void RaiseOrderAmount(int items);
    void CompleteRenovation();

    /// One more than there are renovations: the last is only ever shown.
    std::vector<int> _prices;
    Ref<EffectPlayer> _player;
    float _renovateDelay = 0;
    /// Renovations under way.
    int _cashedLevel = 0;
};

}  // namespace game
