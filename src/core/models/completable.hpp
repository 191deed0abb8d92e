#pragma once

#include "core/signals/signal.hpp"

namespace core {

/// Something that gets done: an order, a pixel, a level. Its class decides when, and dispatches the signal.
class ICompletable {
public:
    bool completed() const { return _completed; }

    TheSignal<> onComplete;

protected:
    virtual ~ICompletable() = default;

    bool _completed = false;
};

}  // namespace core
