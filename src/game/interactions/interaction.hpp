#pragma once

#include "core/models/time_progress.hpp"
#include "game/prelude.hpp"

namespace game {

class Character;

/// One character's stay at a place.
class Interaction : public Object,
                    public ITimeProgressChanger,
                    public std::enable_shared_from_this<Interaction> {
public:
    /// Lasts until `Complete` is called.
    Interaction(Character& character, Action callback);
    /// Completes by itself, and reports its progress until then.
    Interaction(Character& character, Action callback, float duration);

    Character& character() const { return *_character; }
    float duration() const { return _duration; }
    bool completed() const { return _completed; }

    void Complete();
    void Dispose();

    /// Just before the callback.
    TheSignal<> onComplete;

private:
    Tween _tween;
    Action _onComplete;
    Ref<Character> _character;
    float _duration = 0;
    bool _completed = false;
};

}  // namespace game
