/*
 * Compares the currency with the price on enabling and on each currency change, then calls one of
 * two hooks; an amount equal to the price is enough.
 */
#include "game/buy_objects/price_blocker.hpp"

#include "kit/currencies/currency_model.hpp"

namespace game {

void PriceBlocker::Describe(Class<PriceBlocker>& type) {
    type.Bind(&PriceBlocker::currencyModel);
}

void PriceBlocker::Actualize() {
    currencyModel->amount() >= GetPrice() ? OnEnough() : OnNotEnough();
    OnActualize();
}

void PriceBlocker::Enabled() {
    WhileEnabled(currencyModel->onChange.On(this, &PriceBlocker::Actualize));
    Actualize();
}

}  // namespace game
