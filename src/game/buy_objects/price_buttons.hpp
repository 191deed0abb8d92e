#pragma once

#include "game/buy_objects/price_blocker.hpp"
#include "game/prelude.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class BuyZone;
class LevelUpgradeView;

class BuyZonePriceButton : public PriceButton {
public:
    static void Describe(Class<BuyZonePriceButton>& type);

    float GetPrice() const override;

    Ref<BuyZone> buyZone;
};

/// The button of the shop row that it stands in.
class LevelUpgradeButton : public PriceButton {
public:
    LevelUpgradeView& view() const;
    RectTransform& rectTransform();
    float GetPrice() const override;

private:
    mutable Ref<LevelUpgradeView> _view;
    Ref<RectTransform> _rectTransform;
};

}  // namespace game
