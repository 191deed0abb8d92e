#pragma once

#include <string>

#include "kit/buttons/button_listener.hpp"

namespace engine {
class Button;
}

namespace kit {

class BasePopup;
class PopupStorage;

/// Hides the popup that it sits in, and shrinks away while that is held open.
class ClosePopupButton : public Component {
private:
    void Enabled() override;
    void Disabled() override;

    BasePopup& popup();
    void OnHideBlock();
    void OnHideUnblock();

    Ref<Button> _button;
    Ref<BasePopup> _popup;
    Tween _hideTween;
};

/// Shows a popup when it is hidden, and hides it otherwise.
class OpenPopupButton : public ButtonListener {
public:
    static void Describe(Class<OpenPopupButton>& type);

    Ref<PopupStorage> upgradeManager;

private:
    void OnClick() override;
    BasePopup& popup() const;

    bool _byReference = false;
    std::string _id;
    Ref<BasePopup> _popup;
};

}  // namespace kit
