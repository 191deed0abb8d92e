#pragma once

#include "core/models/button.hpp"
#include "game/prelude.hpp"

namespace kit {
class SoftCurrencyModel;
}  // namespace kit

namespace game {

/// Follows, while enabled, whether the soft currency reaches a price.
class PriceBlocker : public Component {
public:
    static void Describe(Class<PriceBlocker>& type);

    /// Checks again now: for whoever knows that the price has changed.
    void Actualize();
    virtual float GetPrice() const = 0;

    Ref<SoftCurrencyModel> currencyModel;

protected:
    void Enabled() override;
    virtual void OnEnough() = 0;
    virtual void OnNotEnough() = 0;
    /// After either of the two.
    virtual void OnActualize() {}
};

/// Lets the button on its object be clicked only while its price can be paid.
class PriceButton : public PriceBlocker {
public:
    IButton& button() { return Own(_button); }

protected:
    void OnEnough() override { button().SetInteractable(true); }
    void OnNotEnough() override { button().SetInteractable(false); }

private:
    Ref<IButton> _button;
};

}  // namespace game
