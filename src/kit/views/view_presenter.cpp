/*
 * Plays the views at or below an object as one sequence. `Show` and `Hide` settle the blockers,
 * flip `_showed`, pass the call on to linked presenters and replace the running sequence with one
 * from the virtual getters, which is where a subclass changes the timing.
 */
#include "kit/views/view_presenter.hpp"

#include <utility>

#include "kit/views/view.hpp"

namespace kit {

void ViewPresenter::Describe(Class<ViewPresenter>& type) {
    type.Field("_linkedViews", &ViewPresenter::_linkedViews);
    type.Field("_hideAtStart", &ViewPresenter::_hideAtStart);
    type.Field("_hideAtStartHidden", &ViewPresenter::_hideAtStartHidden);
    type.Field("_showDelay", &ViewPresenter::_showDelay).Range(0);
    type.Field("_hideDelay", &ViewPresenter::_hideDelay).Range(0);
}

void ViewPresenter::Show(Sender sender, Action onComplete) {
    if (showBlocker.isBlocked()) return;
    HideAtStart();  // now, or waking later would undo this show
    // Comes before the early return, so that a second sender counts although it starts no
    // animation: after A and B show, a hide from A alone changes nothing.
    hideBlocker.Add(sender);
    if (_showed) return;

    // Set before the linked calls, so that presenters linked in a circle stop at the check above
    // instead of recursing without end.
    _showed = true;
    for (const auto& linked : _linkedViews) linked->Show(sender);
    _showSequence.Kill();
    _showSequence = GetShowSequence().OnComplete(std::move(onComplete));
}

void ViewPresenter::Hide(Sender sender, Action onComplete) {
    hideBlocker.Remove(sender);
    if (hideBlocker.isBlocked() || !_showed) return;

    _showed = false;
    for (const auto& linked : _linkedViews) linked->Hide(sender);
    _showSequence.Kill();
    _showSequence = GetHideSequence().OnComplete(std::move(onComplete));
}

const std::vector<Ref<IView>>& ViewPresenter::views() {
    // Searched once and then kept, so views added later are not picked up.
    if (!_views) _views = FindAllBelow<IView>(Inactive::Include);
    return *_views;
}

Tween ViewPresenter::GetShowSequence() {
    const Tween sequence = tween::Sequence().SetLink(this).AppendPause(_showDelay);
    for (const auto& view : views()) sequence.Insert(_showDelay, view->Show());
    return sequence;
}

Tween ViewPresenter::GetHideSequence() {
    // The delay runs beside the hides and not before them, as a minimum length: with hides of 0.3
    // s and a delay of 1 s, the sequence completes after 1 s.
    return HideViews().Insert(0, tween::Delay(_hideDelay));
}

Tween ViewPresenter::HideViews() {
    const Tween sequence = tween::Sequence().SetLink(this);
    for (const auto& view : views()) sequence.Insert(0, view->Hide());
    return sequence;
}

void ViewPresenter::HideAtStart() {
    if (std::exchange(_began, true) || !_hideAtStart) return;
    _hideAtStartHidden ? ForceHide() : Hide(this);
}

void ViewPresenter::ForceHide() {
    for (const auto& view : views()) view->ForceHide();
    _showed = false;
}

Tween SequenceViewPresenter::GetShowSequence() {
    const Tween sequence = tween::Sequence().SetLink(this);
    for (const auto& view : views()) {
        if (const auto delay = view->FindOwn<ViewDelay>()) sequence.AppendPause(delay->showDelay());
        // The call only starts the view, so the next delay counts from this start and not from the
        // end of its animation: delays of 0.2 and 0.3 start two views at 0.2 and 0.5.
        sequence.AppendCall({view.get(), &IView::Show});
    }
    return sequence;
}

void ViewDelay::Describe(Class<ViewDelay>& type) {
    type.Field("_showDelay", &ViewDelay::_showDelay).Range(0);
}

}  // namespace kit
