/*
 * Draws the scene into `screen` and then the canvases over it, relying on the scene pass to leave
 * that framebuffer bound, and counts both passes' draw calls.
 */
#include "platform/gl/gl_renderer.hpp"

#include "engine/render/graphics.hpp"
#include "engine/ui/canvas_system.hpp"

namespace platform {

void GlRenderer::Draw(GLuint screen) {
    const engine::Frame& frame = engine::graphics().BuildFrame();
    _textures.Sweep();
    _drawCalls = _scenePass.Draw(frame, screen);

    const engine::CanvasDrawList canvases = engine::canvasSystem().Draw();
    _canvasPass.Draw(canvases, _textures);
    _drawCalls += static_cast<int>(canvases.batches.size());
}

}  // namespace platform
