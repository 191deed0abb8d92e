/*
 * Refreshes a station's popup while it is shown, and lets a button toggle it. Showing subscribes
 * the actualizer to the station's onChange and hiding unsubscribes the same target and method, so
 * the two calls must stay matched.
 */
#include "game/producers/upgrade_point_popup.hpp"

#include "core/models/actualizer.hpp"
#include "game/producers/producers_upgrade_point.hpp"

namespace game {

void UpgradePointPopup::Describe(Class<UpgradePointPopup>& type) {
    type.Base<TypePopup>();
    type.Field("_actualizer", &UpgradePointPopup::_actualizer).Required();
    type.Field("_upgradeButton", &UpgradePointPopup::_upgradeButton).Required();
    type.Bind(&UpgradePointPopup::upgradePoint);
}

void UpgradePointPopup::OnShowStart() {
    // Changes made while the popup was hidden were not heard, so the lines are refreshed before
    // following new ones.
    _actualizer->Actualize();
    upgradePoint->onChange.On(_actualizer.get(), &Actualizer::Actualize);
}

void UpgradePointPopup::OnHideStart() {
    // Refreshed while shown, which is no component's enabled span.
    upgradePoint->onChange.Off(_actualizer.get(), &Actualizer::Actualize);
}

void OpenProducerPopup::Describe(Class<OpenProducerPopup>& type) {
    type.Bind(&OpenProducerPopup::popup);
}

void OpenProducerPopup::OnClick() {
    // A click without a bound popup does nothing.
    if (popup) popup->isHidden() ? popup->Show() : popup->Hide();
}

}  // namespace game
