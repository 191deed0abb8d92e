#pragma once

#include "game/prelude.hpp"

namespace engine {
class SpriteRenderer;
class VideoPlayer;
}  // namespace engine

namespace game {

class GameLevel;

/// Turns the finished pixel picture into its video.
class LevelImageView : public Component {
public:
    static void Describe(Class<LevelImageView>& type);

    /// Calls `onStart` when the video begins to play.
    void Show(Action onStart = {});

    Ref<GameLevel> level;

private:
    void Created() override;
    Routine Reveal(Action onStart);
    /// Switches the sprite on.
    Tween Fade(SpriteRenderer& sprite, Color from, Color to, float duration);

    Ref<SceneObject> _pixels;
    Ref<VideoPlayer> _player;
    Ref<SpriteRenderer> _bg;
    Ref<SpriteRenderer> _graphics;
    Ref<SpriteRenderer> _overlay;
};

}  // namespace game
