#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/tween/tween_state.hpp"

namespace engine {

/// Owns every tween of a runtime, and steps them in the order they were made.
class Tweens {
public:
    Tweens() = default;
    ~Tweens();

    TweenState& Add(std::unique_ptr<tween::Motion> motion, float duration);
    void Reserve(std::size_t count);

    /// Tweens that a callback makes meanwhile take their first step in the next frame. Those that the end of
    /// a tween makes count from that end, not from the frame's: a chain of tweens takes as long at any frame
    /// rate.
    void Step(float deltaTime, float realDeltaTime);
    /// Call once the scene's objects are gone.
    void EndWithScene();

    /// Visits the tweens that exist now; `visit` may make and kill more.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t index = 0, count = _used.size(); index < count; ++index) visit(**_used[index]);
    }

private:
    using Slot = std::optional<TweenState>;

    /// Ended tweens keep their memory until here, since their own callbacks may have ended them.
    void FreeEnded();

    std::deque<Slot> _slots;
    std::vector<Slot*> _used;
    std::vector<Slot*> _ended;
    std::vector<Slot*> _free;
    /// The tween that is stepping now, whose overshoot of its end is the head start of what its end makes.
    const TweenState* _stepping = nullptr;
};

}  // namespace engine
