/*
 * Takes a panel from the pool for each request and starts a message on it; the message itself
 * later returns the panel.
 */
#include "kit/hud/message_presenter.hpp"

namespace kit {

void MessagePresenter::Describe(Class<MessagePresenter>& type) {
    type.Field("_panelsPool", &MessagePresenter::_panelsPool).Required();
    type.Field("_defaultHideDuraion", &MessagePresenter::_defaultHideDuraion).Range(0);
}

void MessagePresenter::Created() {
    // `GetMessageView` draws from this pool, so it relies on `Created` having run.
    _panelsPool.InitializePool();
}

std::shared_ptr<MessageViewModel> MessagePresenter::GetMessageView() {
    return MessageViewModel::Start(*_panelsPool.Get(), _defaultHideDuraion);
}

std::shared_ptr<MessageViewModel> MessagePresenter::GetMessageView(Vec3 worldPosition) {
    auto message = GetMessageView();
    // The fade-in and the timer have already begun here.
    message->SetPosition(worldPosition);
    return message;
}

}  // namespace kit
