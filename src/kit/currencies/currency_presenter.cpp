/*
 * Connects a currency's model to its displays. OnBind subscribes to the model and Dispose
 * unsubscribes, so model() must be valid at both times. Subclasses only say which model it is.
 */
#include "kit/currencies/currency_presenter.hpp"

#include <algorithm>

#include "kit/currencies/currency_display.hpp"
#include "kit/currencies/currency_model.hpp"

namespace kit {

void CurrencyPresenter::AddDisplay(CurrencyDisplay& display, bool main) {
    if (main || !_mainDisplay) _mainDisplay = display;
    // Adding a display again can still make it the main one, but does not list it twice.
    if (std::ranges::count(_displays, Ref<CurrencyDisplay>(display))) return;
    _displays.emplace_back(display);
    display.SetAmount(model().amount());
}

void CurrencyPresenter::OnBind() {
    model().onChange.On(this, &CurrencyPresenter::OnChange);
}

void CurrencyPresenter::Dispose() {
    // A presenter is no component: whoever made it ends it.
    model().onChange.Off(this, &CurrencyPresenter::OnChange);
}

void CurrencyPresenter::OnChange(float amount) {
    // Drops displays that are gone, since the loop dereferences each entry.
    std::erase(_displays, nullptr);
    // Loops over a copy, as a display added during SetAmount could reallocate the list.
    for (const auto& display : std::vector(_displays)) display->SetAmount(amount);
}

void SoftCurrencyPresenter::Describe(Class<SoftCurrencyPresenter>& type) {
    type.Bind(&SoftCurrencyPresenter::softCurrencyModel);
}

CurrencyModel& SoftCurrencyPresenter::model() const {
    return *softCurrencyModel;
}

void HardCurrencyPresenter::Describe(Class<HardCurrencyPresenter>& type) {
    type.Bind(&HardCurrencyPresenter::hardCurrencyModel);
}

CurrencyModel& HardCurrencyPresenter::model() const {
    return *hardCurrencyModel;
}

}  // namespace kit
