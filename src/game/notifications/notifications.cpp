/*
 * Turns the enough and not-enough callbacks of the price blocker into showing and hiding a badge.
 * Each subclass supplies the price to compare, read afresh from its zone, popup or station. Two of
 * them also listen to signals while enabled, because their price or their right to show can change
 * without the currency changing.
 */
#include "game/notifications/notifications.hpp"

#include "game/buy_objects/buy_zone.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void Notification::Describe(Class<Notification>& type) {
    type.Base<PriceBlocker>();
    type.Field("view", &Notification::view).Required();
}

void Notification::OnEnough() {
    // CanShow only holds back a new Show here. It doesn't take down a badge that is already up.
    if (CanShow()) view->Show(currencyModel);
}

void Notification::OnNotEnough() {
    view->Hide(currencyModel);
}

void BuyZoneNotification::Describe(Class<BuyZoneNotification>& type) {
    type.Base<Notification>();
    type.Field("_buyZone", &BuyZoneNotification::_buyZone).Required();
}

float BuyZoneNotification::GetPrice() const {
    return _buyZone->price();
}

void LevelUpgradesNotification::Describe(Class<LevelUpgradesNotification>& type) {
    type.Base<Notification>();
    type.Bind(&LevelUpgradesNotification::upgradePopup);
}

float LevelUpgradesNotification::GetPrice() const {
    return upgradePopup->GetLowestPrice();
}

void LevelUpgradesNotification::Enabled() {
    Notification::Enabled();
    WhileEnabled(upgradePopup->onUpgrade.On(this, &LevelUpgradesNotification::Actualize));
}

void ProducersUpgradeNotification::Describe(Class<ProducersUpgradeNotification>& type) {
    type.Base<Notification>();
    type.Bind(&ProducersUpgradeNotification::upgradePoint);
    type.Bind(&ProducersUpgradeNotification::popup);
}

float ProducersUpgradeNotification::GetPrice() const {
    return upgradePoint->GetPrice();
}

void ProducersUpgradeNotification::Enabled() {
    Notification::Enabled();
    WhileEnabled(popup->showStarted.On(this, &ProducersUpgradeNotification::OnShowStarted));
    WhileEnabled(popup->hideStarted.On(this, &ProducersUpgradeNotification::OnHideStarted));
    // A popup that is hiding can still be tapped, with the badge already back.
    WhileEnabled(upgradePoint->onLevelUp.On(this, &ProducersUpgradeNotification::Refresh));
    // Covers a station that is already at its last level when this is enabled.
    Refresh();
}

bool ProducersUpgradeNotification::CanShow() const {
    return !upgradePoint->IsFullUpgraded();
}

void ProducersUpgradeNotification::Refresh() {
    // For a fully upgraded station OnEnough would merely skip Show and leave an earlier badge
    // standing, so the badge is hidden directly instead.
    CanShow() ? Actualize() : OnNotEnough();
}

void ProducersUpgradeNotification::OnShowStarted() {
    view->showBlocker.Add(popup);
    OnNotEnough();
}

void ProducersUpgradeNotification::OnHideStarted() {
    // The popup has to leave the blockers before Actualize, so that the badge is evaluated without
    // it. It must be the same object that OnShowStarted added.
    view->showBlocker.Remove(popup);
    Actualize();
}

}  // namespace game
