/*
 * Gives two kinds of shop button their price: one reads it from a bound buy zone, the other from
 * the upgrade row above it.
 */
#include "game/buy_objects/price_buttons.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/upgrades/level_upgrade_view.hpp"

namespace game {

void BuyZonePriceButton::Describe(Class<BuyZonePriceButton>& type) {
    type.Base<PriceButton>();
    type.Bind(&BuyZonePriceButton::buyZone);
}

float BuyZonePriceButton::GetPrice() const {
    return buyZone->price();
}

LevelUpgradeView& LevelUpgradeButton::view() const {
    // The search runs once, on first use, and includes inactive objects, so a row that is still
    // switched off is found too.
    if (!_view) _view = FindAbove<LevelUpgradeView>(Inactive::Include);
    return *_view;
}

RectTransform& LevelUpgradeButton::rectTransform() {
    return Own(_rectTransform);
}

float LevelUpgradeButton::GetPrice() const {
    // Until the row is initialised the price is the largest float, so a button asked too early
    // seems unaffordable instead of free.
    return view().initialized() ? view().price() : std::numeric_limits<float>::max();
}

}  // namespace game
