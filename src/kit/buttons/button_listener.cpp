#include "kit/buttons/button_listener.hpp"

#include "core/models/button.hpp"

namespace kit {

IButton& ButtonListener::button() const {
    if (!_button) _button = FindBelow<IButton>();
    return Own(_button);
}

void ButtonListener::Enabled() {
    button().onClick.On(this, &ButtonListener::OnClick);
}

void ButtonListener::Disabled() {
    if (_button) _button->onClick.Off(this, &ButtonListener::OnClick);
}

}  // namespace kit
