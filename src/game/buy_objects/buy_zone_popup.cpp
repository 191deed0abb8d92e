/*
 * Writes the zone's name and price into labels once, on creation, and connects the unlock button
 * to the zone's Buy only while the popup is shown.
 */
#include "game/buy_objects/buy_zone_popup.hpp"

#include "core/extensions/text_formatter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/buy_objects/buy_zone.hpp"

namespace game {

void BuyZonePopup::Describe(Class<BuyZonePopup>& type) {
    type.Base<TypePopup>();
    type.Field("_nameLabel", &BuyZonePopup::_nameLabel).Required();
    type.Field("_unlockButton", &BuyZonePopup::_unlockButton).Required();
    type.Bind(&BuyZonePopup::zone);
}

void BuyZonePopup::Created() {
    _nameLabel->SetText(zone->config().name);
}

void BuyZonePopup::OnShowStart() {
    _unlockButton->onClick.Add(zone.get(), &BuyZone::Buy);
}

void BuyZonePopup::OnHideStart() {
    // Removes the same object and method that OnShowStart added; otherwise handlers would pile up
    // with each showing. Doing it as hiding starts keeps late clicks from buying.
    _unlockButton->onClick.Remove(zone.get(), &BuyZone::Buy);
}

void BuyZonePriceLabel::Describe(Class<BuyZonePriceLabel>& type) {
    type.Field("_label", &BuyZonePriceLabel::_label).Required();
    type.Bind(&BuyZonePriceLabel::buyZone);
}

void BuyZonePriceLabel::Created() {
    _label->SetText(TextFormatter::ResourceCountIdleFormat(buyZone->price()));
}

}  // namespace game
