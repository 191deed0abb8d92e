#pragma once

#include "kit/prelude.hpp"

namespace kit {

/// One animated part of what a `ViewPresenter` shows and hides.
class IView : public Component {
public:
    virtual Tween Show() = 0;
    virtual Tween Hide() = 0;
    /// Takes the hidden state at once.
    virtual void ForceHide() = 0;
};

}  // namespace kit
