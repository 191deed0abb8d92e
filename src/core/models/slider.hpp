/*
 * A float that can be read, set and watched through `onChange`, whatever widget implements it.
 */
#pragma once

#include "core/signals/signal.hpp"

namespace core {

class ISlider {
public:
    virtual float value() const = 0;
    virtual void SetValue(float value) = 0;

    TheSignal<float> onChange;

protected:
    virtual ~ISlider() = default;
};

}  // namespace core
