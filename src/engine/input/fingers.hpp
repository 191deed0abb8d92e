#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/event.hpp"

namespace engine {

/// A touch, or the mouse while its left button is held.
struct Finger {
    int id = 0;
    Vec2 position;  ///< screen pixels
    /// This frame's movement, as if the screen were 1920 pixels high.
    Vec2 scaledDelta;
};

/// Gestures on the world. A finger that came down on the UI or on the stick raises none of them.
struct Fingers {
    Event<const Finger&> onDown;
    /// Every frame of a finger, its first and last included.
    Event<const Finger&> onUpdate;
    Event<const Finger&> onUp;
};

Fingers& fingers();

}  // namespace engine
