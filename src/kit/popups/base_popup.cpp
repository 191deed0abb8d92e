/*
 * Drives a popup between hidden and shown. `Show` and `Hide` check the blockers, flip `_isHidden`,
 * notify, and then run one animation whose completion calls `CompleteShow` or `CompleteHide`.
 * Because the flag flips before the listeners run, they may reverse the change, and the code
 * checks for that after each notification. The storage can veto a show, and its block also hides
 * popups that are already open.
 */
#include "kit/popups/base_popup.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "kit/popups/popup_storage.hpp"

namespace kit {

void BasePopup::Describe(Class<BasePopup>& type) {
    type.Field("_bind", &BasePopup::_bind);
    type.Field("_world", &BasePopup::_world);
    type.Field("_content", &BasePopup::_content).Required();
    type.Field("_overlay", &BasePopup::_overlay);
    type.Field("_graphic", &BasePopup::_graphic).Required();
    type.Field("_punchZoom", &BasePopup::_punchZoom);
    type.Field("_fadeContent", &BasePopup::_fadeContent);
    type.Field("isIndependentTweensUpdate", &BasePopup::isIndependentTweensUpdate);
    type.Bind(&BasePopup::popupStorage);
    type.Action("Show", &BasePopup::Show);
    type.Action("Hide", &BasePopup::Hide);
    type.Action("ShowInternal", &BasePopup::ShowInternal);
    type.Action("ForceHide", &BasePopup::ForceHide);
}

void BasePopup::Initialize() {
    if (popupStorage) {
        // An unbound popup is not listed and reports nothing to the storage, but it still obeys
        // the storage's block below.
        if (_bind) _world ? popupStorage->AddWorld(*this) : popupStorage->Add(*this);
        popupStorage->showBlocker.onBlock.On(this, &BasePopup::OnBlock);  // for as long as the popup lives
    }
    // Sets the hidden look whatever the scene was saved with. `hideStarted` and `hideCompleted`
    // are therefore dispatched once during initialization too.
    ForceHide();
    OnInit();
}

void BasePopup::Destroying() {
    showBlocker.Dispose();
    hideBlocker.Dispose();
}

void BasePopup::Show() {
    if (!_isHidden || showBlocker.isBlocked()) return;
    if (popupStorage && !popupStorage->CanShow(*this)) return;

    _isHidden = false;
    OnShowStart();
    showStarted.Dispatch();
    _content->SetActive(true);
    // That `Hide` has started its own animation, which going on from here would kill.
    if (_isHidden) return;  // a listener has hidden it again

    // The joined tweens run side by side, so the longest sets the time: 0.35 seconds with the
    // punch, and `CompleteShow` follows then.
    const Tween animation = RestartAnimation();
    if (_overlay) animation.Join(tween::Fade(_overlay, 1, 0.2f).SetEase(Ease::Linear));
    if (_fadeContent)
        animation.Join(tween::Fade(_graphic, 1, 0.15f).SetEase(Ease::Linear));
    else
        _graphic->SetAlpha(1);
    if (_punchZoom) animation.Join(tween::PunchScale(_graphic->transform(), Vec3(0.25f), 0.35f, 3));
    // A punch cut off midway would leave the graphic at an odd scale, so a kill resets it.
    animation.OnComplete({this, &BasePopup::CompleteShow}).OnKill({this, &BasePopup::ResetScale});
}

void BasePopup::Hide() {
    if (_isHidden || hideBlocker.isBlocked()) return;

    _isHidden = true;
    OnHideStart();
    hideStarted.Dispatch();
    if (!_isHidden) return;  // a listener has shown it again

    const Tween animation = RestartAnimation();
    if (_overlay) animation.Join(tween::Fade(_overlay, 0, 0.15f));
    animation.Join(tween::Fade(_graphic, 0, 0.2f).SetEase(Ease::Linear));
    // The content stays active until the fade is over, or there would be nothing to see fading.
    animation.OnComplete({this, &BasePopup::CompleteHide});
}

void BasePopup::ShowInternal() {
    SetLook(true);
    CompleteShow();
}

void BasePopup::ForceHide() {
    hideStarted.Dispatch();
    OnHideComplete();
    SetLook(false);
    hideCompleted.Dispatch();
    if (_bind && popupStorage) popupStorage->onHide.Dispatch(this);
}

Tween BasePopup::RestartAnimation() {
    // Shows and hides share this id, so starting one stops the other together with its pending
    // completion callback.
    tween::Kill(this);
    return tween::Sequence().SetId(this).SetLink(this).UseUnscaledTime(isIndependentTweensUpdate);
}

void BasePopup::SetLook(bool shown) {
    _content->SetActive(shown);
    _graphic->SetAlpha(shown ? 1 : 0);
    if (_overlay) _overlay->SetAlpha(shown ? 1 : 0);
}

void BasePopup::ResetScale() {
    // The tween is linked to the popup, so the kill may come during destruction, when the graphic
    // is already gone.
    if (_graphic) _graphic->transform().SetLocalScale(1);
}

void BasePopup::CompleteShow() {
    OnShowComplete();
    showCompleted.Dispatch();
    if (_bind && popupStorage) popupStorage->onShow.Dispatch(this);
}

void BasePopup::CompleteHide() {
    OnHideComplete();
    hideCompleted.Dispatch();
    // A listener to `hideCompleted` may have shown the popup again, and its content must then stay
    // on.
    if (_isHidden) _content->SetActive(false);
}

void BasePopup::OnBlock() {
    // Subscribed only when there is a storage, hence no null check. A popup that the storage waits
    // for passes `CanShow` and stays open.
    if (!popupStorage->CanShow(*this)) Hide();
}

void DefaultPopup::Describe(Class<DefaultPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_id", &DefaultPopup::_id);
}

}  // namespace kit
