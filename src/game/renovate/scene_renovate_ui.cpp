/*
 * Presents the scene's renovation to the player and starts it. The button, the notification and
 * the price label follow the renovation's signals while they are enabled, whereas the popup
 * listens for its button just while it is shown. A confirmed click goes to the renovation, which
 * says whether it can be done and carries it out.
 */
#include "game/renovate/scene_renovate_ui.hpp"

#include <fmt/format.h>

#include "core/extensions/text_formatter.hpp"
#include "engine/ui/text.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void SceneRenovateButton::Describe(Class<SceneRenovateButton>& type) {
    type.Field("_viewPresenter", &SceneRenovateButton::_viewPresenter).Required();
    type.Bind(&SceneRenovateButton::renovation);
}

void SceneRenovateButton::Enabled() {
    Actualize();
    WhileEnabled(renovation->onRenovate.On(this, &SceneRenovateButton::OnRenovate));
    WhileEnabled(renovation->currencyModel->onChange.On(this, &SceneRenovateButton::Actualize));
}

void SceneRenovateButton::Actualize() {
    // At level 0 the button stays hidden until the first renovation can be made. From level 1 on
    // it stays visible until none is left, even if the next cannot be made yet.
    const bool shown =
        renovation->renovateManager->level() == 0 ? renovation->CanRenovate() : !renovation->IsFullyRenoved();
    shown ? _viewPresenter->Show(this) : _viewPresenter->Hide(this);
}

void SceneRenovateButton::OnRenovate() {
    // A renovation that leaves more to come changes nothing here; the last one hides the button
    // without waiting for the currency to change.
    if (renovation->IsFullyRenoved()) _viewPresenter->Hide(this);
}

void SceneRenovateNotification::Describe(Class<SceneRenovateNotification>& type) {
    type.Base<Notification>();
    type.Bind(&SceneRenovateNotification::sceneRenovation);
}

float SceneRenovateNotification::GetPrice() const {
    return sceneRenovation->GetPrice();
}

void SceneRenovateNotification::Enabled() {
    Notification::Enabled();
    // A new level can bring a new price, so the notification is judged again even if the currency
    // has not moved since.
    WhileEnabled(sceneRenovation->renovateManager->onLevelUp.On(this, &SceneRenovateNotification::Actualize));
}

void SceneRenovatePopup::Describe(Class<SceneRenovatePopup>& type) {
    type.Base<DefaultPopup>();
    type.Field("_button", &SceneRenovatePopup::_button).Required();
    type.Field("_text", &SceneRenovatePopup::_text).Required();
    type.Bind(&SceneRenovatePopup::sceneRenovation);
    type.Bind(&SceneRenovatePopup::customersManager);
}

// With an exclusive bound of 3, customers order at most 2 items now, and the text promises 3. It
// is written as the popup opens and does not follow later changes.
void SceneRenovatePopup::OnShowStart() {
    // Today's exclusive bound is the most that can be ordered after the renovation.
    _text->SetText(
        fmt::format("Customers can pick \nup to {0} items", customersManager->maxOrdersAmount.Value()));
    // Must be matched by the Off in OnHideStart, as nothing else here ends the subscription.
    _button->onClick.On(this, &SceneRenovatePopup::OnClick);
}

void SceneRenovatePopup::OnHideStart() {
    // Clicked while shown, which is no component's enabled span.
    _button->onClick.Off(this, &SceneRenovatePopup::OnClick);
}

void SceneRenovatePopup::OnClick() {
    // The fading HUD can open the popup again while the last renovation's price still stands.
    if (sceneRenovation->isRenovating() || !sceneRenovation->CanRenovate()) return;
    sceneRenovation->Renovate();
    Hide();
}

void SceneRenovatePriceButton::Describe(Class<SceneRenovatePriceButton>& type) {
    type.Base<PriceButton>();
    type.Field("_priceLabel", &SceneRenovatePriceButton::_priceLabel).Required();
    type.Bind(&SceneRenovatePriceButton::renovation);
}

float SceneRenovatePriceButton::GetPrice() const {
    // The price is asked of the renovation each time and not stored, so it is that of the
    // renovation's present state.
    return renovation->GetPrice();
}

void SceneRenovatePriceButton::Enabled() {
    PriceButton::Enabled();
    // Without this the label would keep the price of the level just bought until something else
    // refreshed it.
    WhileEnabled(renovation->renovateManager->onLevelUp.On(this, &SceneRenovatePriceButton::Actualize));
}

void SceneRenovatePriceButton::OnActualize() {
    // Goes through GetPrice, so the label shows the same figure that the base class gets from this
    // override.
    _priceLabel->SetText(TextFormatter::ResourceCountIdleFormat(GetPrice()));
}

}  // namespace game
