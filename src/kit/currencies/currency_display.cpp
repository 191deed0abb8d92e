/*
 * Shows a currency's amount as text. When created, a display adds itself to its presenter, which
 * sends it the current amount and then each later change, so SetAmount is the one way to the
 * label. Subclasses supply the presenter and the number format.
 */
#include "kit/currencies/currency_display.hpp"

#include <cmath>

#include "core/extensions/text_formatter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "kit/animations/pulser.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/currencies/currency_presenter.hpp"

namespace kit {

void CurrencyDisplay::Describe(Class<CurrencyDisplay>& type) {
    type.Field("_iconRect", &CurrencyDisplay::_iconRect);
    type.Field("_amountText", &CurrencyDisplay::_amountText).Required();
    type.Field("_mainDisplay", &CurrencyDisplay::_mainDisplay);
    type.Field("_debugEarnAmount", &CurrencyDisplay::_debugEarnAmount);
    type.Action("DebugAdd", &CurrencyDisplay::DebugAdd);
}

void CurrencyDisplay::Created() {
    // AddDisplay calls SetAmount on a new display before it returns, so the presenter must be
    // bound and the label set by now.
    currencyPresenter().AddDisplay(*this, _mainDisplay);
}

void CurrencyDisplay::SetAmount(float amount) {
    _amountText->SetText(FormatAmount(amount));
    pulseAnimation().Punch();
    OnSetAmount(amount);
}

std::string CurrencyDisplay::FormatAmount(float amount) const {
    // Rounds up, so a small rest does not show as nothing: 0.2 gives "1", while 4.0 stays "4".
    return std::to_string(Truncate(std::ceil(amount)));
}

void CurrencyDisplay::OverrideSortOrder(Sender sender) {
    _sortingBlocker.Add(sender);
    canvas().hasOwnOrder = true;
}

void CurrencyDisplay::ReturnSortOrder(Sender sender) {
    _sortingBlocker.Remove(sender);
    // With two senders asking, the first return leaves the canvas in its own order, and the second
    // ends it.
    if (!_sortingBlocker.isBlocked()) canvas().hasOwnOrder = false;
}

void CurrencyDisplay::DebugAdd() {
    // Goes through the model, so the label changes by the same signal as with any other earning.
    // An amount of 0 or less does nothing.
    currencyPresenter().model().Earn(static_cast<float>(_debugEarnAmount));
}

Pulser& CurrencyDisplay::pulseAnimation() const {
    return Own(_pulseAnimation);
}

RectTransform& CurrencyDisplay::rectTransform() const {
    return Own(_rectTransform);
}

Canvas& CurrencyDisplay::canvas() const {
    return Own(_canvas);
}

void SoftCurrencyDisplay::Describe(Class<SoftCurrencyDisplay>& type) {
    type.Base<CurrencyDisplay>();
    type.Bind(&SoftCurrencyDisplay::softCurrencyModel);
}

CurrencyPresenter& SoftCurrencyDisplay::currencyPresenter() const {
    return *softCurrencyModel;
}

std::string SoftCurrencyDisplay::FormatAmount(float amount) const {
    return TextFormatter::ResourceCountIdleFormat(amount);
}

void HardCurrencyDisplay::Describe(Class<HardCurrencyDisplay>& type) {
    type.Base<CurrencyDisplay>();
    type.Bind(&HardCurrencyDisplay::hardCurrencyModel);
}

CurrencyPresenter& HardCurrencyDisplay::currencyPresenter() const {
    return *hardCurrencyModel;
}

std::string HardCurrencyDisplay::FormatAmount(float amount) const {
    // Rounds down, unlike the base class: 9.9 is formatted as 9.
    return TextFormatter::ResourceCountIdleFormat(Truncate(std::floor(amount)));
}

}  // namespace kit
