/*
 * Renders the game into a surface of the engine's screen size and reads the pixels back into a
 * texture that each capture overwrites.
 */
#include "platform/offscreen.hpp"

#include "engine/runtime/application.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/gl_window.hpp"

namespace platform {

// The order matters: the window brings the GL context that the members after it need, and it is
// destroyed last.
struct Offscreen::Device {
    GlWindow window{GlWindow::Kind::Offscreen, {1, 1}};
    GlRenderer renderer;
    GlSurface screen;
};

Offscreen::Offscreen() : _device(std::make_unique<Device>()) {}
Offscreen::~Offscreen() = default;

const engine::Texture& Offscreen::Capture() {
    const engine::Vec2Int size = engine::screen().size;
    _picture.Resize(size);
    _device->screen.Bind(size);
    _device->renderer.Draw(_device->screen);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _picture.texels().data());
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (engine::Texel& texel : _picture.texels()) texel.a = 255;
    return _picture;
}

int Offscreen::drawCalls() const {
    return _device->renderer.drawCalls();
}

}  // namespace platform
