/*
 * Shows a view when a timed interaction starts, fills an image as its time runs and hides the view
 * when it completes. One bound model drives all of it: progressChanger hands it to the base class
 * for the filling, while its own start and complete signals show and hide the view.
 */
#include "game/interactions/interaction_progress_view.hpp"

#include "engine/ui/image.hpp"
#include "game/interactions/interaction_models.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void InteractionProgressView::Describe(Class<InteractionProgressView>& type) {
    type.Field("_progressImage", &InteractionProgressView::_progressImage).Required();
    type.Field("_view", &InteractionProgressView::_view).Required();
    type.Bind(&InteractionProgressView::timeInteractionModel);
}

void InteractionProgressView::Enabled() {
    // Without a timed model the base class is not enabled either, so nothing listens and the view
    // stays as it was.
    if (!timeInteractionModel) return;
    MonoProgressListener::Enabled();
    WhileEnabled(timeInteractionModel->onStart.On(this, &InteractionProgressView::Show));
    WhileEnabled(timeInteractionModel->onComplete.On(this, &InteractionProgressView::Hide));
}

Ref<ITimeProgressChanger> InteractionProgressView::progressChanger() const {
    return timeInteractionModel;
}

void InteractionProgressView::OnTimeProgress(TimeProgressData data) {
    _progressImage->SetFillAmount(data.progress());
}

void InteractionProgressView::Show() {
    _view->Show(this);
}

void InteractionProgressView::Hide() {
    _view->Hide(this);
}

}  // namespace game
