#pragma once

#include <vector>

#include "kit/prelude.hpp"

namespace kit {

class CurrencyDisplay;
class CurrencyModel;
class HardCurrencyModel;
class SoftCurrencyModel;

/// Pushes every change of a currency to the displays that show it.
class CurrencyPresenter : public Object, public IBindListener {
public:
    InitializeOrder order() const { return InitializeOrder::Init; }
    virtual CurrencyModel& model() const = 0;
    /// The last display added as the main one, or else the first.
    Ref<CurrencyDisplay> mainDisplay() const { return _mainDisplay; }

    /// A new display shows the amount at once, and is kept until it is destroyed.
    void AddDisplay(CurrencyDisplay& display, bool main = false);

    void OnBind() override;
    void Dispose();

private:
    void OnChange(float amount);

    std::vector<Ref<CurrencyDisplay>> _displays;
    Ref<CurrencyDisplay> _mainDisplay;
};

class SoftCurrencyPresenter : public CurrencyPresenter, public ISceneModule {
public:
    static void Describe(Class<SoftCurrencyPresenter>& type);

    CurrencyModel& model() const override;

    Ref<SoftCurrencyModel> softCurrencyModel;
};

class HardCurrencyPresenter : public CurrencyPresenter, public ISceneModule {
public:
    static void Describe(Class<HardCurrencyPresenter>& type);

    CurrencyModel& model() const override;

    Ref<HardCurrencyModel> hardCurrencyModel;
};

}  // namespace kit
