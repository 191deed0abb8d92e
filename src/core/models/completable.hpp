#pragma once

#include "core/signals/signal.hpp"

namespace core {

/// Something that gets done: an order, a pixel, a level.
class ICompletable {
public:
    virtual bool completed() const = 0;

    TheSignal<> onComplete;

protected:
    virtual ~ICompletable() = default;
};

}  // namespace core
