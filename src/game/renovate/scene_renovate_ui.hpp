/*
 * Puts one SceneRenovation on screen in four ways: a HUD button, a notification, a popup and a
 * price button. Each holds a reference to the renovation, and none declares a price or level of
 * its own, so the model remains the single source of both. The notification and the price button
 * hand a price to their base classes by overriding GetPrice.
 */
#pragma once

#include "game/buy_objects/price_blocker.hpp"
#include "game/notifications/notifications.hpp"
#include "game/prelude.hpp"
#include "kit/popups/base_popup.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace kit {
class UiButton;
class ViewPresenter;
}  // namespace kit

namespace game {

class CustomersManager;
class SceneRenovation;

/// The HUD's way to renovate. It first shows when that can be afforded, and stays until nothing is left.
class SceneRenovateButton : public Component {
public:
    static void Describe(Class<SceneRenovateButton>& type);

    // Dereferences the presenter without testing it, so the reference must be set before the first
    // call.
    ViewPresenter& view() const { return *_viewPresenter; }

    Ref<SceneRenovation> renovation;

private:
    void Enabled() override;
    void Actualize();
    void OnRenovate();

    Ref<ViewPresenter> _viewPresenter;
};

class SceneRenovateNotification : public Notification {
public:
    static void Describe(Class<SceneRenovateNotification>& type);

    float GetPrice() const override;

    Ref<SceneRenovation> sceneRenovation;

private:
    void Enabled() override;
    // Actualize is inherited here, not declared. Calling it at the start gives the notification a
    // first state without waiting for something to change.
    void Starting() override { Actualize(); }
};

class SceneRenovatePopup : public DefaultPopup, public ISceneModule {
public:
    static void Describe(Class<SceneRenovatePopup>& type);

    Ref<SceneRenovation> sceneRenovation;
    Ref<CustomersManager> customersManager;

private:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnClick();

    Ref<UiButton> _button;
    Ref<Text> _text;
};

class SceneRenovatePriceButton : public PriceButton {
public:
    static void Describe(Class<SceneRenovatePriceButton>& type);

    float GetPrice() const override;

    Ref<SceneRenovation> renovation;

private:
    void Enabled() override;
    void OnActualize() override;

    Ref<Text> _priceLabel;
};

}  // namespace game
