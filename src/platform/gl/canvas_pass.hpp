#pragma once

#include <array>
#include <optional>

#include "engine/ui/canvas_draw_list.hpp"
#include "platform/gl/gl_objects.hpp"

namespace platform {

class TextureCache;

/// Draws the canvases over whatever the bound framebuffer holds.
class CanvasPass {
public:
    CanvasPass();

    void Draw(const engine::CanvasDrawList& list, TextureCache& textures);

private:
    void UploadQuads(const engine::CanvasDrawList& list);
    void BindGlyphs(const engine::GlyphAtlas& atlas);
    /// Compiles it on first use.
    const GlProgram& ProgramFor(engine::CanvasShading shading);

    std::array<std::optional<GlProgram>, 4> _programs;
    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::vector<engine::CanvasVertex> _vertices;
    std::vector<GLuint> _indices;
    GlTexture _glyphs;
    int _glyphsVersion = -1;
};

}  // namespace platform
