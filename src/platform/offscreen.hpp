#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/texture.hpp"

namespace platform {

/// Draws the running game without a display, exactly as a window of `engine::screen().size` would show it.
/// For tests, the bot and tools. Throws where there is no OpenGL ES 3.0, not even in software.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// The picture holds until the next capture.
    const engine::Texture& Capture();
    void SavePng(const std::filesystem::path& file) { Capture().SavePng(file); }

    /// Those of the last capture.
    int drawCalls() const;

private:
    struct Device;

    std::unique_ptr<Device> _device;
    engine::Texture _picture;
};

}  // namespace platform
