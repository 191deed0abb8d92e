/*
 * Declares a scene component that turns pooled panels into timed messages, plus a variant that is
 * also a scene module.
 */
#pragma once

#include <memory>

#include "core/pool/pool.hpp"
#include "kit/hud/icon_label_data_panel.hpp"
#include "kit/hud/message_view_model.hpp"

namespace kit {

/// Hands out floating messages: `GetMessageView(position)->SetMessage("+5").SetIcon(coin)`.
class MessagePresenter : public Component {
public:
    static void Describe(Class<MessagePresenter>& type);

    // The timer runs from this call, and the result may be dropped, since the timer keeps the
    // message alive.
    std::shared_ptr<MessageViewModel> GetMessageView();
    std::shared_ptr<MessageViewModel> GetMessageView(Vec3 worldPosition);

protected:
    void Created() override;

private:
    MonoPool<IconLabelDataPanel> _panelsPool;
    float _defaultHideDuraion = 1;
};

class UiMessagePresenter : public MessagePresenter, public ISceneModule {};

}  // namespace kit
