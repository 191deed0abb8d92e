/*
 * Declares a currency label and its soft and hard kinds. The base class turns an amount into text,
 * a pulse and a call to a hook, in that order. A subclass must name its presenter and may replace
 * the format or the hook.
 */
#pragma once

#include <string>

#include "core/models/blocker.hpp"
#include "kit/prelude.hpp"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace kit {

class CurrencyPresenter;
class HardCurrencyPresenter;
class Pulser;
class SoftCurrencyPresenter;

/// A label that follows a currency, and pulses at each change. Needs a `Pulser` on its object.
class CurrencyDisplay : public Component {
public:
    static void Describe(Class<CurrencyDisplay>& type);

    // Pulses even when the amount is the same as before.
    void SetAmount(float amount);

    /// While any sender asks, the display's own canvas is drawn in its own order.
    void OverrideSortOrder(Sender sender);
    // Takes the sender that was given to OverrideSortOrder.
    void ReturnSortOrder(Sender sender);

    void DebugAdd();

    InitializeOrder order() const { return InitializeOrder::Init; }
    Ref<RectTransform> icon() const { return _iconRect; }
    Pulser& pulseAnimation() const;
    RectTransform& rectTransform() const;
    Canvas& canvas() const;

protected:
    // Must work as early as Created, which is where it is first called.
    virtual CurrencyPresenter& currencyPresenter() const = 0;
    virtual std::string FormatAmount(float amount) const;
    // A hook for subclasses, called once the text is set and the pulse started.
    virtual void OnSetAmount(float /*amount*/) {}

    void Created() override;

private:
    Ref<RectTransform> _iconRect;
    Ref<Text> _amountText;
    // If set, the display takes the presenter's main place even from another one; if not, only
    // when that place is empty.
    bool _mainDisplay = false;
    int _debugEarnAmount = 0;

    // These are mutable so that the const accessors can fill them.
    mutable Ref<Pulser> _pulseAnimation;
    mutable Ref<RectTransform> _rectTransform;
    mutable Ref<Canvas> _canvas;
    Blocker _sortingBlocker;
};

class SoftCurrencyDisplay : public CurrencyDisplay {
public:
    static void Describe(Class<SoftCurrencyDisplay>& type);

    // The presenter, despite the name; the model is reached through it.
    Ref<SoftCurrencyPresenter> softCurrencyModel;

protected:
    CurrencyPresenter& currencyPresenter() const override;
    std::string FormatAmount(float amount) const override;
};

class HardCurrencyDisplay : public CurrencyDisplay {
public:
    static void Describe(Class<HardCurrencyDisplay>& type);

    Ref<HardCurrencyPresenter> hardCurrencyModel;

protected:
    CurrencyPresenter& currencyPresenter() const override;
    std::string FormatAmount(float amount) const override;
};

}  // namespace kit
