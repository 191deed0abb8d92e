#pragma once

#include <memory>
#include <string>

#include "kit/prelude.hpp"

namespace engine {
class Texture;
}

namespace kit {

class IconLabelDataPanel;

/// One floating message. It fades in, lives for its duration, fades out and gives its panel back to the pool.
/// Nobody has to keep it, and nobody may touch it after that.
class MessageViewModel : public std::enable_shared_from_this<MessageViewModel> {
public:
    static constexpr float defaultDuration = 2;

    static std::shared_ptr<MessageViewModel> Start(IconLabelDataPanel& panel,
                                                   float duration = defaultDuration);
    static std::shared_ptr<MessageViewModel> Start(IconLabelDataPanel& panel, const std::string& message,
                                                   const Ref<Texture>& sprite = {});

    /// Seconds from this call.
    MessageViewModel& SetDuration(float seconds);
    MessageViewModel& SetMessage(const std::string& text);
    /// Without a sprite, the text is centred.
    MessageViewModel& SetIcon(const Ref<Texture>& sprite);
    MessageViewModel& SetColor(Color color);
    MessageViewModel& SetTarget(const Ref<Transform>& target);
    MessageViewModel& SetPosition(Vec3 worldPosition);

    Ref<IconLabelDataPanel> panel() const { return _panel; }
    const std::string& message() const { return _message; }
    float duration() const { return _duration; }

    /// When it starts to fade out.
    TheSignal<> onHide;

private:
    explicit MessageViewModel(IconLabelDataPanel& panel);

    void Expire();

    Ref<IconLabelDataPanel> _panel;
    std::string _message;
    float _duration = 0;
    Tween _hideTween;
    Tween _animationTween;
};

}  // namespace kit
