#pragma once

#include <optional>

#include "engine/math/math.hpp"

namespace bot {

/// Works the mouse as a person would: a gesture takes time, and a pause follows it.
/// This is the bot's only way to change anything. Positions are screen pixels.
class Hand {
public:
    /// Lets go of whatever was held before.
    Hand();

    void Tap(engine::Vec2 point);
    /// Comes to rest before it lets go, so that nothing coasts.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Rest(float seconds) { _restLeft = seconds; }

    bool isFree() const { return !_stroke && _restLeft <= 0; }
    /// Feeds the input of the coming frame.
    void Move(float seconds);

private:
    struct Stroke {
        engine::Vec2 from;
        engine::Vec2 to;
        float duration;
        float elapsed = 0;
    };

    std::optional<Stroke> _stroke;
    float _restLeft = 0;
};

}  // namespace bot
