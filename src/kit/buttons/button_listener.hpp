#pragma once

#include "kit/prelude.hpp"

namespace core {
class IButton;
}

namespace kit {

/// Reacts, while enabled, to the first `IButton` on its object or below it.
class ButtonListener : public Component {
public:
    IButton& button() const;

protected:
    virtual void OnClick() = 0;

    void Enabled() override;

private:
    mutable Ref<IButton> _button;
};

}  // namespace kit
