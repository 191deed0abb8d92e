#pragma once

#include <memory>

#include "platform/gl_window.hpp"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace platform {

class GlRenderer;

/// The game's window, and the loop that steps the game in real time.
class Window {
public:
    /// Throws one sentence when there is no display or no OpenGL ES 3.0.
    explicit Window(engine::Vec2Int size);
    ~Window();

    /// Tells the running game how large its screen is. Due before the first scene is loaded.
    void ReportSize();

    /// Plays until the window is closed or the process gets SIGINT or SIGTERM. Minimising pauses the game.
    void Run(engine::Runtime& runtime);

    /// Shows the running game as it stands.
    void Draw();
    void SetWaitsForDisplay(bool waits);
    int drawCalls() const;

private:
    void Handle(const SDL_Event& event, engine::Runtime& runtime);
    void SetPaused(bool paused, engine::Runtime& runtime);
    void ObeyGame();

    GlWindow _window;
    std::unique_ptr<GlRenderer> _renderer;
    engine::Vec2 _points;
    bool _paused = false;
    bool _closed = false;
};

}  // namespace platform
