#pragma once

#include "platform/gl/canvas_pass.hpp"
#include "platform/gl/scene_pass.hpp"

namespace platform {

/// Draws frames with OpenGL ES 3.0. The context must be current for as long as it lives.
class GlRenderer {
public:
    /// Draws the running game as it stands into the framebuffer `screen`, which it leaves bound.
    void Draw(GLuint screen);

    /// Those of the last frame.
    int drawCalls() const { return _drawCalls; }

private:
    TextureCache _textures;
    ScenePass _scenePass{_textures};
    CanvasPass _canvasPass;
    int _drawCalls = 0;
};

}  // namespace platform
