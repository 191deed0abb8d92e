/*
 * Declares badges that share one show and hide mechanism and differ in where their price comes
 * from. A subclass must give a price; it may narrow CanShow, and it extends Enabled when other
 * events should trigger a new evaluation.
 */
#pragma once

#include "game/buy_objects/price_blocker.hpp"
#include "game/prelude.hpp"

namespace kit {
class ViewPresenter;
}  // namespace kit

namespace game {

class BuyZone;
class LevelUpgradePopup;
class ProducersUpgradePoint;
class UpgradePointPopup;

/// A badge that shows while something is affordable.
class Notification : public PriceBlocker {
public:
    static void Describe(Class<Notification>& type);

protected:
    // A condition on top of the price, asked when there is enough currency. A subclass whose
    // answer can turn false must also hide the badge itself.
    virtual bool CanShow() const { return true; }
    void OnEnough() override;
    void OnNotEnough() override;

    Ref<ViewPresenter> view;
};

class BuyZoneNotification : public Notification {
public:
    static void Describe(Class<BuyZoneNotification>& type);

    float GetPrice() const override;

private:
    Ref<BuyZone> _buyZone;
};

class LevelUpgradesNotification : public Notification {
public:
    static void Describe(Class<LevelUpgradesNotification>& type);

    float GetPrice() const override;

    Ref<LevelUpgradePopup> upgradePopup;

private:
    void Enabled() override;
};

/// Keeps out of the way while its station's popup is open.
class ProducersUpgradeNotification : public Notification {
public:
    static void Describe(Class<ProducersUpgradeNotification>& type);

    float GetPrice() const override;

    Ref<ProducersUpgradePoint> upgradePoint;
    Ref<UpgradePointPopup> popup;

private:
    void Enabled() override;
    bool CanShow() const override;
    // Evaluates the badge like Actualize, but also hides it once CanShow is false.
    void Refresh();
    void OnShowStarted();
    void OnHideStarted();
};

}  // namespace game
