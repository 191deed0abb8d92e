/*
 * Runs the game loop in a window. Each round of Run waits for the frame's time, handles the
 * pending events, steps the runtime, which is given Draw as an action, and then applies the cursor
 * and screen saver settings the game has chosen. While paused, the loop goes on handling events
 * but neither steps the game nor passes input to it.
 */
#include "platform/window.hpp"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/input_events.hpp"

namespace platform {
namespace {

using namespace engine;

/// Holds a frame rate by sleeping.
class FramePacer {
public:
    /// Returns the seconds since the last frame began. A rate of 0 or less sets no limit.
    float AwaitFrame(int frameRate) {
        // At 60 frames a second the period is about 16.7 ms. With no limit it is zero, so the
        // frame is due at once.
        const Steady::duration period =
            frameRate > 0 ? Steady::duration(std::chrono::seconds(1)) / frameRate : Steady::duration();
        // A late frame is not made up for.
        _due = std::max(_due + period, Steady::now());
        std::this_thread::sleep_until(_due);
        const auto now = Steady::now();
        return std::chrono::duration<float>(now - std::exchange(_began, now)).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _began = Steady::now();
    // Starts at the clock's epoch, long past, so the first frame is not held back.
    Steady::time_point _due;
};

}  // namespace

Window::Window(Vec2Int size)
    : _window(GlWindow::Kind::OnScreen, size), _renderer(std::make_unique<GlRenderer>()) {
    // Lets the click that gives the window focus also count as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();  // or an input method would take the walking keys
    SetWaitsForDisplay(true);
}

// The members go after this body in reverse order, so the renderer is destroyed while its GL
// context still exists.
Window::~Window() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::SetWaitsForDisplay(bool waits) {
    SDL_GL_SetSwapInterval(waits ? 1 : 0);
}

int Window::drawCalls() const {
    return _renderer->drawCalls();
}

void Window::ReportSize() {
    Vec2Int points;
    Vec2Int pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // At least 1 in each direction, because FeedInput divides by the points.
    _points = glm::max(points, 1);
    screen().size = glm::max(pixels, 1);
}

void Window::Draw() {
    _renderer->Draw(0);
    SDL_GL_SwapWindow(_window.get());
}

void Window::Run(Runtime& runtime) {
    const Action draw{this, &Window::Draw};
    // Looking for gamepads is slow, so the first frame does not wait for it.
    runtime.Step(0, draw);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    FramePacer pacer;
    while (!_closed) {
        constexpr int pausedFrameRate = 10;
        const bool wasPaused = _paused;
        const float seconds = pacer.AwaitFrame(_paused ? pausedFrameRate : application().targetFrameRate);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
        // The round that ends a pause is skipped as well, since its seconds were spent paused and
        // would move the game on.
        if (wasPaused || _paused || _closed) continue;
        runtime.Step(seconds, draw);
        ObeyGame();
    }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _closed = true; return;
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true, runtime);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false, runtime);
        case SDL_WINDOWEVENT: break;
        default: return _paused ? void() : FeedInput(event, _points, screen().size);
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true, runtime);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false, runtime);
        // The releases of keys still held would go to another window, and the keys would seem
        // stuck.
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputFeed::ReleaseAll();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
    }
}

void Window::SetPaused(bool paused, Runtime& runtime) {
    // Several events can report the same change, such as hidden and minimised; only the first one
    // gets through to the runtime.
    if (std::exchange(_paused, paused) == paused) return;
    // Input is dropped during a pause, releases included, so whatever is held is let go here.
    InputFeed::ReleaseAll();
    runtime.Pause(paused);
}

void Window::ObeyGame() {
    application().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    SDL_SetRelativeMouseMode(Input::isCursorLocked() ? SDL_TRUE : SDL_FALSE);
}

}  // namespace platform
