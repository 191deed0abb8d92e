/*
 * Declares the popup that offers a zone and a label that shows its price. Each has its own bound
 * reference to the zone, so the label does not depend on the popup.
 */
#pragma once

#include "game/prelude.hpp"
#include "kit/popups/base_popup.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BuyZone;

/// Offers the zone in whose local container it stands.
class BuyZonePopup : public TypePopup, public ILocalModule {
public:
    static void Describe(Class<BuyZonePopup>& type);

    Button& button() const { return *_unlockButton; }

    Ref<BuyZone> zone;

private:
    void Created() override;
    void OnShowStart() override;
    void OnHideStart() override;

    Ref<Text> _nameLabel;
    Ref<Button> _unlockButton;
};

// Shows the price as it is on creation and does not follow later changes.
class BuyZonePriceLabel : public Component {
public:
    static void Describe(Class<BuyZonePriceLabel>& type);

    Ref<BuyZone> buyZone;

private:
    void Created() override;

    Ref<Text> _label;
};

}  // namespace game
