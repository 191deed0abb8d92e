#include "platform/gl/gl_renderer.hpp"

#include "engine/render/graphics.hpp"

namespace platform {

void GlRenderer::Draw(GLuint screen) {
    const engine::Frame& frame = engine::graphics().BuildFrame();
    _textures.Sweep();
    _drawCalls = _scenePass.Draw(frame, screen);
}

}  // namespace platform
