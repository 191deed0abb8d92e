/*
 * Carries one stay from its start to its callback. A timed stay is driven by a tween that ends in
 * `Complete`; an untimed one waits for that call from outside.
 */
#include "game/interactions/interaction.hpp"

#include "game/characters/character.hpp"

namespace game {

Interaction::Interaction(Character& character, Action callback)
    : _onComplete(std::move(callback)), _character(character) {}

Interaction::Interaction(Character& character, Action callback, float duration)
    : Interaction(character, std::move(callback)) {
    _duration = duration;
    // Runs from 0 to `duration` over `duration` seconds without easing, so the value is the
    // elapsed time itself.
    _tween = tween::Value(0.0f, duration, duration,
                          [this](float time) {
                              onTimeProgress.Dispatch({time, _duration});
                          })
                 .SetEase(Ease::Linear)
                 .OnComplete({this, &Interaction::Complete})
                 .SetId(this)
                 .SetLink(this);
}

void Interaction::Complete() {
    const auto self = shared_from_this();  // the callback lets go of it
    // Set before anyone is told, so listeners and the callback already see the stay as completed.
    _completed = true;
    onComplete.Dispatch();
    _onComplete();
}

// Killing the tween keeps a stay that was ended early from completing again later.
void Interaction::Dispose() {
    _tween.Kill();
    onTimeProgress.OffAll();
    onComplete.OffAll();
}

}  // namespace game
