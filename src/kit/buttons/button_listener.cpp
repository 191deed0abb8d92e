/*
 * Finds the button on first use, keeps it, and ties the subclass's OnClick to it while enabled.
 */
#include "kit/buttons/button_listener.hpp"

#include "core/models/button.hpp"

namespace kit {

IButton& ButtonListener::button() const {
    if (!_button) _button = FindBelow<IButton>();
    return Own(_button);
}

void ButtonListener::Enabled() {
    WhileEnabled(button().onClick.On(this, &ButtonListener::OnClick));
}

}  // namespace kit
