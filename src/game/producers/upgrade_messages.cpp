/*
 * Shows milestone messages in views taken from a pool. ShowMessage puts a view in use and marks
 * that the level-up has spoken. The level-up handler runs after the milestones and either clears
 * that mark or sends the views in use away. A view returns to the pool when it has finished
 * hiding, or at once if the presenter is disabled.
 */
#include "game/producers/upgrade_messages.hpp"

#include "engine/ui/text.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "kit/views/view_presenter.hpp"

namespace game {

void UpgradeMessageView::Describe(Class<UpgradeMessageView>& type) {
    type.Field("_label", &UpgradeMessageView::_label).Required();
    type.Field("_view", &UpgradeMessageView::_view).Required();
}

void UpgradeMessageView::SetUpgradeText(const std::string& text) {
    _label->SetText(text);
    _view->Show(this);
}

void UpgradeMessageView::Hide(Action onComplete) {
    _view->Hide(this, std::move(onComplete));
}

void UpgradeMessagePresenter::Describe(Class<UpgradeMessagePresenter>& type) {
    type.Base<ProductionUiComponent>();
    type.Field("_view", &UpgradeMessagePresenter::_view).Required();
}

void UpgradeMessagePresenter::ShowMessage(const std::string& message) {
    _viewsInUse.emplace_back(pool().Get())->SetUpgradeText(message);
    _showed = true;
}

void UpgradeMessagePresenter::Enabled() {
    // After the milestones, whichever woke first: they show this level-up's messages.
    WhileEnabled(upgradePoint->onLevelUp.On(this, &UpgradeMessagePresenter::OnChange).Priority(-1));
}

void UpgradeMessagePresenter::Disabled() {
    // The list is emptied before the loop, so no view stays listed as in use once it is back in
    // the pool.
    for (const auto& view : std::exchange(_viewsInUse, {})) {
        view->Hide();
        pool().Return(view);
    }
}

void UpgradeMessagePresenter::OnChange() {
    // If level 10 brings a message, this clears the mark and leaves the view up. If level 11
    // brings none, the mark is unset and the view is hidden.
    if (std::exchange(_showed, false)) return;
    for (const auto& view : std::exchange(_viewsInUse, {}))
        view->Hide({this, [this, view] { pool().Return(view); }});
}

Pool<UpgradeMessageView>& UpgradeMessagePresenter::pool() {
    // Built at first use, with new views placed beside the template under the same parent.
    if (!_pool) _pool.emplace(_view, _view->transform().parent(), 3, false).Initialize();
    return *_pool;
}

void MilestoneMessage::Describe(Class<MilestoneMessage>& type) {
    type.Field("_message", &MilestoneMessage::_message).Required();
    type.Bind(&MilestoneMessage::messagePresenter);
}

}  // namespace game
