#pragma once

#include <optional>
#include <string>

#include "core/saves/save_property.hpp"
#include "kit/prelude.hpp"

namespace kit {

enum class CurrencyType { Soft, Hard, Ticket, Energy, Xp };

/// A saved amount of money. It is never negative, and a change that would leave it no finite number is
/// refused.
class CurrencyModel : public Object {
public:
    float amount() const { return amountProperty().value(); }
    /// Rounded up.
    int intAmount() const;

    /// Ignores amounts of 0 or less.
    void Earn(float earnAmount, bool callEvent = true);
    /// Refuses amounts of 0 or less, and more than there is.
    bool TryUse(float useAmount);
    /// Spends without asking whether there is enough.
    void Use(float useAmount);
    void SetNewAmount(float newAmount) { TrySetAmount(newAmount); }

    virtual CurrencyType currencyType() const = 0;

    /// The new amount after every set, changed or not; ahead of `earned` and `used`.
    TheSignal<float> onChange;
    TheSignal<float> earned;
    TheSignal<float> used;

protected:
    virtual std::string saveId() const = 0;
    virtual std::string savePath() const;

private:
    TheSaveProperty<float>& amountProperty() const;
    bool TrySetAmount(float amount);

    mutable std::optional<TheSaveProperty<float>> _amountProperty;
};

class SoftCurrencyModel : public CurrencyModel, public ISceneModule {
public:
    CurrencyType currencyType() const override { return CurrencyType::Soft; }

protected:
    std::string saveId() const override { return "SoftCurrencyAmount"; }
};

class HardCurrencyModel : public CurrencyModel, public ISceneModule {
public:
    CurrencyType currencyType() const override { return CurrencyType::Hard; }

protected:
    std::string saveId() const override { return "HardCurrencyAmount"; }
};

}  // namespace kit
