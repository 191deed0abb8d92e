/*
 * Runs one message on a borrowed panel with two tweens: one for the panel's alpha, one as the
 * timer. `Start` builds the model, which begins to fade in, and then sets the timer; `Expire`
 * signals the end, fades out and returns the panel. The timer's callback holds the model, so it
 * lives until then without an outside owner.
 */
#include "kit/hud/message_view_model.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "kit/hud/icon_label_data_panel.hpp"
#include "kit/utilities/canvas_world_position_linker.hpp"

namespace kit {
namespace {

constexpr float fadeDuration = 0.35f;

}  // namespace

MessageViewModel::MessageViewModel(IconLabelDataPanel& panel) : _panel(panel) {
    panel.canvasGroup().SetAlpha(0);
    _animationTween = tween::Fade(panel.canvasGroup(), 1, fadeDuration);
}

std::shared_ptr<MessageViewModel> MessageViewModel::Start(IconLabelDataPanel& panel, float duration) {
    // The timer is set after construction because `shared_from_this` needs a `shared_ptr` that
    // already owns the model. The constructor is private, which rules out `make_shared`.
    std::shared_ptr<MessageViewModel> model(new MessageViewModel(panel));
    model->SetDuration(duration);
    return model;
}

std::shared_ptr<MessageViewModel> MessageViewModel::Start(IconLabelDataPanel& panel,
                                                          const std::string& message,
                                                          const Ref<Texture>& sprite) {
    auto model = Start(panel);
    model->SetMessage(message).SetIcon(sprite);
    return model;
}

MessageViewModel& MessageViewModel::SetDuration(float seconds) {
    _duration = seconds;
    const auto self = shared_from_this();
    // Dropping the old timer makes the new time count from now: started with 1 second, then given
    // 3 seconds after 0.5, the message expires at 3.5.
    _hideTween.Kill();
    // Not tied to the panel: `onHide` comes at its time also when the panel is gone.
    _hideTween = tween::Delay(seconds, [self] { self->Expire(); });
    return *this;
}

MessageViewModel& MessageViewModel::SetMessage(const std::string& text) {
    _message = text;
    _panel->SetLabel(text);
    return *this;
}

MessageViewModel& MessageViewModel::SetIcon(const Ref<Texture>& sprite) {
    _panel->icon().sceneObject().SetActive(bool(sprite));
    if (sprite) _panel->SetIcon(sprite);
    _panel->txtLabel().alignment = sprite ? Alignment::Left : Alignment::Center;
    return *this;
}

MessageViewModel& MessageViewModel::SetColor(Color color) {
    _panel->txtLabel().color = color;
    return *this;
}

MessageViewModel& MessageViewModel::SetTarget(const Ref<Transform>& target) {
    _panel->canvasWorldPositionLinker().Magnet(target, Vec3(0));
    return *this;
}

MessageViewModel& MessageViewModel::SetPosition(Vec3 worldPosition) {
    _panel->canvasWorldPositionLinker().Magnet(worldPosition);
    return *this;
}

void MessageViewModel::Expire() {
    onHide.Dispatch();
    onHide.OffAll();
    // Listeners have been told by now; without a panel there is nothing left to fade or return.
    if (!_panel) return;

    _animationTween.Kill();
    // The callback captures the panel and not the model, which may be gone when the fade ends.
    // With a duration of 1, `onHide` comes at 1 second and the panel goes back at about 1.35.
    _animationTween = tween::Fade(_panel->canvasGroup(), 0, fadeDuration).OnComplete([panel = _panel] {
        panel->pool->Return(panel);
    });
}

}  // namespace kit
