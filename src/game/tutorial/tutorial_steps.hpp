/*
 * Declares the concrete tutorial steps, which differ in what they wait for. BuyZoneStep starts
 * pointing as soon as it is launched, while the two built on CurrencyStep hold back until GetPrice
 * can be paid and CanUseStep agrees. Each tells through IsCompleted whether the game has already
 * moved past it, so that it can be skipped.
 */
#pragma once

#include "game/prelude.hpp"
#include "game/tutorial/tutorial_step.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"

namespace game {

class BoxThrower;
class BuyZone;
class ItemConfig;
class LevelUpgradePopup;
class ProducersUpgradePoint;
class UpgradesButton;
class World;

/// Buy a zone, and open the box that it drops.
class BuyZoneStep : public TutorialStep {
public:
    static void Describe(Class<BuyZoneStep>& type);

    bool IsCompleted() const override;
    BuyZone& zone() const { return *_buyZone; }

    Ref<BoxThrower> thrower;

private:
    void OnStart() override;
    void OnPopupShow();
    void OnComplete() override;

    Ref<BuyZone> _buyZone;
    // The three masks are used in this order: around the zone, around the popup's button, and
    // around the box at the zone's spot.
    MaskData _zoneMask;
    MaskData _popupMask;
    MaskData _boxMask;
};

/// Upgrade a station once.
class UpgradePointStep : public CurrencyStep {
public:
    static void Describe(Class<UpgradePointStep>& type);

    bool IsCompleted() const override;

private:
    float GetPrice() const override;
    void OnEnoughMoney() override;
    void OnPopupShow();
    void OnComplete() override;

    Ref<ProducersUpgradePoint> _upgradePoint;
    MaskData _upgradePointMask;
    MaskData _popupMask;
};

/// Buy the shop's cheapest upgrade, once a station has reached a level.
class LevelUpgradeStep : public CurrencyStep {
public:
    static void Describe(Class<LevelUpgradeStep>& type);

    bool IsCompleted() const override;

    Ref<World> world;
    Ref<LevelUpgradePopup> upgradePopup;
    Ref<UpgradesButton> levelUpgradeButton;

private:
    ProducersUpgradePoint& upgradePoint() const;
    float GetPrice() const override;
    bool CanUseStep() const override { return _upgraded; }
    void OnNotEnoughMoney() override;
    void OnLevelUp(int newLevel);
    void OnEnoughMoney() override;
    void OnShopOpening();
    void OnShopOpen();
    void OnComplete() override;

    Ref<ItemConfig> _targetProducerConfig;
    // Stands when the data names no level, as Describe does not make the field required.
    int _targetLevel = 5;
    MaskData _buttonMask;
    MaskData _upgradeMask;

    // Not saved. It starts false, so a first launch goes through OnNotEnoughMoney even with a full
    // wallet, and the station's level is looked at there.
    bool _upgraded = false;
    // Kept so that both OnLevelUp and OnComplete can end the subscription. It stays unset when the
    // station had already reached the target.
    ISignalCallback _pointCallback;
};

}  // namespace game
