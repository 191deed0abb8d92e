#pragma once

#include "engine/math/math.hpp"

union SDL_Event;

namespace platform {

/// Passes an event of the mouse, the touch screen, the keyboard or a gamepad on to the engine's input, and
/// ignores any other. On a high-DPI display a window has more pixels than points.
void FeedInput(const SDL_Event& event, engine::Vec2 windowPoints, engine::Vec2 windowPixels);

}  // namespace platform
