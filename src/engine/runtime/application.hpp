#pragma once

#include <optional>
#include <string>

#include "engine/math/math.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

/// What the game asks of the program that runs it.
struct Application {
    std::string version;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
};

/// The window's drawable area in pixels, kept up to date by whoever steps the runtime.
struct Screen {
    Vec2 size{540, 960};
    /// What notches and system bars leave free, on a device that has them.
    std::optional<Rect> unobstructed;
    /// Whether this frame will be drawn. Work that only shows can be left out otherwise.
    bool isDrawn = false;

    Rect safeArea() const { return unobstructed.value_or(Rect{{0, 0}, size}); }
};

inline Application& application() {
    return Service<Application>();
}

inline Screen& screen() {
    return Service<Screen>();
}

}  // namespace engine
