/*
 * Implements three steps that walk the player through a purchase. Each moves the mask from what
 * opens a popup to the button inside it, using one-shot signal handlers to pass from stage to
 * stage, and the last handler calls Complete. OnComplete then undoes what the stages set up: the
 * hold on the popup and the mask. A new stage that blocks or subscribes to something needs its
 * counterpart there.
 */
#include "game/tutorial/tutorial_steps.hpp"

#include "engine/ui/button.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/buy_objects/buy_zone_popup.hpp"
#include "game/containers/world.hpp"
#include "game/items/item_config.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/popups/popup_storage.hpp"

namespace game {

void BuyZoneStep::Describe(Class<BuyZoneStep>& type) {
    type.Base<TutorialStep>();
    type.Field("_buyZone", &BuyZoneStep::_buyZone).Required();
    type.Field("_zoneMask", &BuyZoneStep::_zoneMask).Required();
    type.Field("_popupMask", &BuyZoneStep::_popupMask).Required();
    type.Field("_boxMask", &BuyZoneStep::_boxMask).Required();
    type.Bind(&BuyZoneStep::thrower);
}

// A bought zone is enough: isPending is then false even if the step stopped before its box was
// opened.
bool BuyZoneStep::IsCompleted() const {
    return _buyZone->completed();
}

void BuyZoneStep::OnStart() {
    // Taken once and captured by value, because the same spot serves twice: first to open the
    // popup, then, after the purchase, for the box.
    const Vec3 spot = _buyZone->transform().position();
    LeadTo(*_buyZone->popup, spot, _zoneMask, {this, &BuyZoneStep::OnPopupShow});
    _buyZone->onComplete.Once(this, [this, spot] { tutorialMask->ShowWorld(spot, _boxMask); });
}

void BuyZoneStep::OnPopupShow() {
    tutorialMask->ShowWorld(_buyZone->popup->button().transform().position(), _popupMask);
    // Follows the first box thrown after the popup opens. The step ends when that box completes,
    // not when the zone is paid for.
    thrower->onThrow.Once(this, [this](BoxData& box) { box.onComplete.Once(this, &BuyZoneStep::Complete); });
}

void BuyZoneStep::OnComplete() {
    // Must go before Hide, or the step's own blocker would still stand against closing the popup.
    _buyZone->popup->hideBlocker.Remove(this);
    _buyZone->popup->Hide();
    tutorialMask->Hide();
}

void UpgradePointStep::Describe(Class<UpgradePointStep>& type) {
    type.Base<CurrencyStep>();
    type.Field("_upgradePoint", &UpgradePointStep::_upgradePoint).Required();
    type.Field("_upgradePointMask", &UpgradePointStep::_upgradePointMask).Required();
    type.Field("_popupMask", &UpgradePointStep::_popupMask).Required();
}

bool UpgradePointStep::IsCompleted() const {
    // Level 1 counts as not yet upgraded: 1 gives false, 2 gives true.
    return _upgradePoint->upgradeLevel().value() > 1;
}

float UpgradePointStep::GetPrice() const {
    return _upgradePoint->GetPrice();
}

void UpgradePointStep::OnEnoughMoney() {
    LeadTo(*_upgradePoint->popup, _upgradePoint->transform().position(), _upgradePointMask,
           {this, &UpgradePointStep::OnPopupShow});
    _upgradePoint->onLevelUp.Once(this, &UpgradePointStep::Complete);
}

void UpgradePointStep::OnPopupShow() {
    tutorialMask->ShowWorld(_upgradePoint->popup->upgradeButton().position(), _popupMask);
}

void UpgradePointStep::OnComplete() {
    // Only releases the popup and leaves it open, unlike BuyZoneStep, which closes its own.
    _upgradePoint->popup->hideBlocker.Remove(this);
    tutorialMask->Hide();
}

void LevelUpgradeStep::Describe(Class<LevelUpgradeStep>& type) {
    type.Base<CurrencyStep>();
    type.Field("_targetProducerConfig", &LevelUpgradeStep::_targetProducerConfig).Required();
    type.Field("_targetLevel", &LevelUpgradeStep::_targetLevel);
    type.Field("_buttonMask", &LevelUpgradeStep::_buttonMask).Required();
    type.Field("_upgradeMask", &LevelUpgradeStep::_upgradeMask).Required();
    type.Bind(&LevelUpgradeStep::world);
    type.Bind(&LevelUpgradeStep::upgradePopup);
    type.Bind(&LevelUpgradeStep::levelUpgradeButton);
}

// A shop that cannot upgrade makes the step count as done, so that the tutorial does not stop to
// wait for a purchase that cannot be made.
bool LevelUpgradeStep::IsCompleted() const {
    return completed() || !upgradePopup->CanUpgrade();
}

// Searches the stations anew on each call and returns the first whose item id matches. A level
// without such a station throws, so the target must be an item that is made there.
ProducersUpgradePoint& LevelUpgradeStep::upgradePoint() const {
    for (const auto& point : world->points())
        if (point->itemConfig().id == _targetProducerConfig->id) return *point;
    throw std::logic_error(label() + ": no station makes " + _targetProducerConfig->id);
}

float LevelUpgradeStep::GetPrice() const {
    return upgradePopup->GetLowestPrice();
}

void LevelUpgradeStep::OnNotEnoughMoney() {
    if (upgradePoint().upgradeLevel().value() < _targetLevel)
        _pointCallback = upgradePoint().onLevelUp.On(this, &LevelUpgradeStep::OnLevelUp);
    else
        _upgraded = true;
}

// Hears each level up, which is why the subscription is not a one-shot. With a target of 5 and a
// station at 3, level 4 returns early, and level 5 sets _upgraded and tests the step again.
void LevelUpgradeStep::OnLevelUp(int newLevel) {
    if (newLevel < _targetLevel) return;
    _upgraded = true;
    _pointCallback.Off();  // the target level is reached once
    // If the money is still short, nothing happens here: the wallet listener set in
    // CurrencyStep::OnStart calls Check at the next change.
    Check();
}

void LevelUpgradeStep::OnEnoughMoney() {
    popupStorage->WaitFor(*upgradePopup);
    // LevelTutorial::Starting switched this button off, so it has to be shown before the mask can
    // point at it.
    levelUpgradeButton->sceneObject().SetActive(true);
    tutorialMask->ShowCanvas(levelUpgradeButton->rectTransform(), _buttonMask);
    upgradePopup->showStarted.Once(this, &LevelUpgradeStep::OnShopOpening);
    upgradePopup->showCompleted.Once(this, &LevelUpgradeStep::OnShopOpen);
}

void LevelUpgradeStep::OnShopOpening() {
    upgradePopup->LaunchAsTutorial();
    tutorialMask->Hide();
    // Already now: a quick player buys before the shop has finished opening.
    upgradePopup->onUpgrade.Once(this, [this] {
        // Completing first lets OnComplete remove the hide blocker that OnShopOpen may have added;
        // only then can the shop be hidden.
        Complete();
        upgradePopup->Hide();
    });
}

void LevelUpgradeStep::OnShopOpen() {
    // Added only once the shop has fully opened, and held until OnComplete.
    upgradePopup->hideBlocker.Add(this);
    tutorialMask->ShowCanvas(upgradePopup->GetChipest()->button().rectTransform(), _upgradeMask);
}

void LevelUpgradeStep::OnComplete() {
    // A quick buyer completes the step before the shop has finished opening.
    upgradePopup->showCompleted.Off(this, &LevelUpgradeStep::OnShopOpen);
    // After a quick purchase OnShopOpen never ran, so this is then a removal with no earlier Add.
    upgradePopup->hideBlocker.Remove(this);
    tutorialMask->Hide();
    _pointCallback.Off();  // a step completed before its target level stops waiting for it
}

}  // namespace game
