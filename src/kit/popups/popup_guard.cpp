/*
 * Blocks and hides the other popup when its own starts to show, and undoes both once its own is
 * fully hidden.
 */
#include "kit/popups/popup_guard.hpp"

#include <utility>

#include "kit/popups/base_popup.hpp"

namespace kit {

BasePopup& PopupGuard::popup() const {
    return Own(_popup);
}

void PopupGuard::Enabled() {
    WhileEnabled(popup().showStarted.On(this, &PopupGuard::OnShow));
    WhileEnabled(popup().hideCompleted.On(this, &PopupGuard::OnHide));
}

void PopupGuard::OnShow() {
    BasePopup& other = GetPopupToGuardFrom();
    // Read before `Hide`, which flips the flag.
    _previouslyShown = !other.isHidden();
    other.showBlocker.Add(this);
    other.Hide();
}

void PopupGuard::OnHide() {
    BasePopup& other = GetPopupToGuardFrom();
    // The block must go first, or `Show` would refuse.
    other.showBlocker.Remove(this);
    if (std::exchange(_previouslyShown, false)) other.Show();
}

}  // namespace kit
