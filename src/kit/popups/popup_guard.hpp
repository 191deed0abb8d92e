#pragma once

#include "kit/prelude.hpp"

namespace kit {

class BasePopup;

/// Keeps another popup hidden while the one on its own object shows, and brings it back afterwards.
class PopupGuard : public Component {
protected:
    virtual BasePopup& GetPopupToGuardFrom() = 0;
    BasePopup& popup() const;

    void Enabled() override;

private:
    void OnShow();
    void OnHide();

    mutable Ref<BasePopup> _popup;
    bool _previouslyShown = false;
};

}  // namespace kit
