/*
 * Swaps a level's pixel picture for its video. Created loads the clip, switches the three sprites
 * off and fits them to the picture's shape. Show then starts a routine that waits for the player
 * to be ready, plays the clip and fades the sprites in over the pixels, which go off last.
 */
#include "game/level/level_image_view.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "game/level/game_level.hpp"
#include "game/painting/level_image_config.hpp"

namespace game {

void LevelImageView::Describe(Class<LevelImageView>& type) {
    type.Field("_pixels", &LevelImageView::_pixels).Required();
    type.Field("_player", &LevelImageView::_player).Required();
    type.Field("_bg", &LevelImageView::_bg).Required();
    type.Field("_graphics", &LevelImageView::_graphics).Required();
    type.Field("_overlay", &LevelImageView::_overlay).Required();
    type.Bind(&LevelImageView::level);
}

void LevelImageView::Show(Action onStart) {
    StartRoutine(this, Reveal(std::move(onStart)));
}

void LevelImageView::Created() {
    const LevelImageConfig& image = level->image();
    _player->SetClip(image.clip);
    _player->SetFrame(0);
    for (const auto& sprite : {_bg, _graphics, _overlay}) {
        sprite->sceneObject().SetActive(false);
        // As large as fits in the size set, in the shape of the picture's grid.
        if (!sprite->size) continue;
        // A size of 10 by 10 and a picture of 40 by 20 give the smaller of 0.25 and 0.5, so the
        // sprite becomes 10 by 5.
        const float scale = std::min(sprite->size->x / image.width, sprite->size->y / image.height);
        *sprite->size = scale * Vec2(image.width, image.height);
    }
}

Routine LevelImageView::Reveal(Action onStart) {
    _player->Prepare();
    while (!_player->isPrepared()) co_await NextFrame{};
    _player->StepForward();
    co_await NextFrame{};

    static constexpr Color unseen = Colors::white.WithAlpha(0);
    _player->Play();
    _graphics->sprite = _player->texture();
    // What lies under and over the video leaves clear what the clip leaves clear: the easel shows there.
    _bg->mask = _overlay->mask = _player->texture();
    // The background waits for the 0.5 s fade of the video and takes 0.35 s itself, so the pixels
    // stay on for about 0.85 s beneath the two.
    Fade(*_graphics, unseen, Colors::white, 0.5f).OnComplete([this] {
        Fade(*_bg, unseen, Colors::white, 0.35f).OnComplete([this] { _pixels->SetActive(false); });
    });

    // Read before the fade, which sets the overlay to clear at once and would lose the tint.
    const Color tint = _overlay->color();
    Fade(*_overlay, Colors::clear, tint, 0.5f).SetDelay(0.4f);
    onStart();
}

Tween LevelImageView::Fade(SpriteRenderer& sprite, Color from, Color to, float duration) {
    // Coloured before it is switched on, so it never shows in its old colour.
    sprite.SetColor(from);
    sprite.sceneObject().SetActive(true);
    return tween::Property(sprite, &SpriteRenderer::color, &SpriteRenderer::SetColor, to, duration)
        .SetLink(this);
}

}  // namespace game
