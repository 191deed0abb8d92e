/*
 * Sells a station's next level for soft currency. While enabled, the button follows the currency
 * amount and its own clicks, and it shows one of two containers depending on whether levels are
 * left.
 */
#include "game/producers/upgrade_button.hpp"

#include "game/producers/producers_upgrade_point.hpp"
#include "kit/currencies/currency_model.hpp"

namespace game {

void UpgradeButton::Describe(Class<UpgradeButton>& type) {
    type.Base<ProductionUiComponent>();
    type.Field("_maxContainer", &UpgradeButton::_maxContainer).Required();
    type.Field("_interactiveContainer", &UpgradeButton::_interactiveContainer).Required();
    type.Bind(&UpgradeButton::currencyModel);
}

void UpgradeButton::Actualize() {
    const bool full = upgradePoint->IsFullUpgraded();
    // Having exactly the price is enough.
    Own(_button).SetInteractable(!full && currencyModel->amount() >= price());
    _maxContainer->SetActive(full);
    _interactiveContainer->SetActive(!full);
}

void UpgradeButton::Enabled() {
    WhileEnabled(currencyModel->onChange.On(this, &UpgradeButton::Actualize));
    WhileEnabled(Own(_button).onClick.On(this, &UpgradeButton::OnClick));
    Actualize();
}

// The level is tested before TryUse, so nothing is spent at the last level. Upgrade checks neither
// money nor level, so it must come after both tests.
void UpgradeButton::OnClick() {
    // A popup that is hiding no longer refreshes its button, but can still be tapped.
    if (!upgradePoint->IsFullUpgraded() && currencyModel->TryUse(price())) upgradePoint->Upgrade();
}

}  // namespace game
