/*
 * Changes a saved amount and reports it. Each change goes through TrySetAmount, which checks,
 * clamps, stores and signals, in that order; Earn and Use send their own signal only if it
 * succeeded.
 */
#include "kit/currencies/currency_model.hpp"

#include <algorithm>
#include <cmath>

#include "core/saves/save_paths.hpp"

namespace kit {
namespace {

constexpr float firstAmount = 5;

}  // namespace

int CurrencyModel::intAmount() const {
    return Truncate(std::ceil(amount()));
}

void CurrencyModel::Earn(float earnAmount, bool callEvent) {
    if (earnAmount <= 0) return;
    if (TrySetAmount(amount() + earnAmount) && callEvent) earned.Dispatch(earnAmount);
}

bool CurrencyModel::TryUse(float useAmount) {
    const bool affordable = useAmount > 0 && amount() - useAmount >= 0;
    if (affordable) Use(useAmount);
    return affordable;
}

void CurrencyModel::Use(float useAmount) {
    // The signal carries what was asked for, not what was there: using 8 out of 5 leaves 0 and
    // reports 8.
    if (TrySetAmount(amount() - useAmount)) used.Dispatch(useAmount);
}

std::string CurrencyModel::savePath() const {
    return SavePaths::crossLevelFolder + "Currencies.save";
}

TheSaveProperty<float>& CurrencyModel::amountProperty() const {
    // Built on first use, not in the constructor, where the subclass's saveId() could not be
    // called yet.
    if (!_amountProperty) _amountProperty.emplace(saveId(), savePath(), firstAmount, SaveRange::AtLeast(0));
    return *_amountProperty;
}

bool CurrencyModel::TrySetAmount(float amount) {
    // Must precede the clamp: max(0, NaN) gives 0 and would wipe out the balance.
    if (!std::isfinite(amount)) return false;
    amount = std::max(0.0f, amount);
    amountProperty().SetValue(amount);
    onChange.Dispatch(amount);
    return true;
}

}  // namespace kit
