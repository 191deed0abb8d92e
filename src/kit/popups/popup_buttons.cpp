/*
 * Connects buttons to popups. The closing button finds its popup among the objects above it and
 * mirrors that popup's `hideBlocker`: blocked, it cannot be clicked and zooms out; unblocked, it
 * zooms back in. The opening button resolves its target on each click, by reference or by id, and
 * toggles it.
 */
#include "kit/popups/popup_buttons.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "core/models/blocker.hpp"
#include "engine/ui/button.hpp"
#include "kit/animations/animations_template.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/popups/popup_storage.hpp"

namespace kit {

void ClosePopupButton::Enabled() {
    Own(_button).onClick.Add(&popup(), &BasePopup::Hide);

    Blocker& blocker = popup().hideBlocker;
    WhileEnabled(blocker.onBlock.On(this, &ClosePopupButton::OnHideBlock));
    WhileEnabled(blocker.onUnblock.On(this, &ClosePopupButton::OnHideUnblock));
    // The blocker may have changed while the button was disabled and not listening, so the look is
    // brought up to date here.
    blocker.isBlocked() ? OnHideBlock() : OnHideUnblock();
}

void ClosePopupButton::Disabled() {
    // Uses the stored reference, because `popup()` would search again and throw when the popup is
    // already destroyed.
    if (!_popup) return;
    Own(_button).onClick.Remove(_popup.get(), &BasePopup::Hide);
}

BasePopup& ClosePopupButton::popup() {
    if (!_popup) _popup = FindAbove<BasePopup>();
    if (!_popup) throw std::logic_error("there is no popup above it to close");
    return *_popup;
}

void ClosePopupButton::OnHideBlock() {
    // A zoom still running the other way would compete for the same scale.
    _hideTween.Kill();
    Own(_button).interactable = false;
    _hideTween = AnimationsTemplate::ZoomOut(transform(), 0.35f);
}

void ClosePopupButton::OnHideUnblock() {
    _hideTween.Kill();
    Own(_button).interactable = true;
    _hideTween = AnimationsTemplate::ZoomIn(transform(), 1, 0.35f);
}

void OpenPopupButton::Describe(Class<OpenPopupButton>& type) {
    type.Field("_byReference", &OpenPopupButton::_byReference);
    type.Field("_id", &OpenPopupButton::_id);
    type.Field("_popup", &OpenPopupButton::_popup);
    type.Bind(&OpenPopupButton::upgradeManager);
}

void OpenPopupButton::OnClick() {
    BasePopup& target = popup();
    // `isHidden` flips when a transition starts, so a click during the fade-in already hides the
    // popup.
    target.isHidden() ? target.Show() : target.Hide();
}

BasePopup& OpenPopupButton::popup() const {
    // With `_byReference` set, `_popup` must be filled in and `_id` is ignored. Otherwise only
    // screen popups can be found, since `Get` does not look through the world ones.
    if (_byReference) return *_popup;
    const auto found = upgradeManager->Get(_id);
    if (!found) throw std::logic_error(fmt::format("{}: there is no popup with the id \"{}\"", label(), _id));
    return *found;
}

}  // namespace kit
