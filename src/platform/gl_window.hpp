#pragma once

#include <memory>

#include "engine/math/math.hpp"

struct SDL_Window;

namespace platform {

/// SDL's video, one window and its OpenGL ES 3.0 context, which stays current. One exists at a time.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// A window on the screen is made smaller where `size` would not fit.
    /// Throws one sentence when there is no display or no OpenGL ES 3.0.
    GlWindow(Kind kind, engine::Vec2Int size);

    SDL_Window* get() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace platform
