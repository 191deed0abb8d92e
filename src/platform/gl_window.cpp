#include "platform/gl_window.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Were the graphics driver unloaded, all that its globals hold would be counted as leaks.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec2Int;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Left to itself, SDL falls back to a driver whose windows nobody can see. SDL_VIDEODRIVER still overrules.
const char* VisibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Vec2Int Fitted(Vec2Int size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h))
        return size;
    constexpr float roomForTitle = 0.92f;
    const Vec2 shares = Vec2(usable.w, usable.h) / Vec2(size);
    return glm::max(Vec2Int(Vec2(size) * std::min(shares.x, shares.y) * roomForTitle), 1);
}

/// Mesa's software renderer takes and frees megabytes in every frame. Were they given back to the system
/// each time, the page faults would double the time of a frame.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : VisibleDrivers(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

GlWindow::GlWindow(Kind kind, Vec2Int size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = Fitted(size);
    _window.reset(SDL_CreateWindow("Daubery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("the game needs OpenGL ES 3.0, which this display does not offer");
}

}  // namespace platform
