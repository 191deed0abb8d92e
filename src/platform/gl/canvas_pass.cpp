/*
 * Draws the batches of a canvas list in their order, blending each over what the framebuffer
 * already holds. The vertices of all batches go into one buffer, and one index buffer that only
 * grows serves every list, since all quads are indexed alike. Each batch then picks its shader
 * variant, texture and clip rectangle and draws its own slice of the indices. Colours are
 * premultiplied by alpha throughout.
 */
#include "platform/gl/canvas_pass.hpp"

#include <utility>

#include "engine/ui/font.hpp"
#include "platform/gl/texture_cache.hpp"

namespace platform {
namespace {

using engine::CanvasShading;
using engine::CanvasVertex;

// The flat outputs come from a single vertex of each triangle, so the four corners of a quad need
// equal values there. `form` depends on the variant. SHAPE reads it as half the size, the corner
// radius and how deep the fill reaches from the edge; GLYPH as a factor and an offset for the
// atlas value; SPRITE takes the saturation from x. For a half size of 10 by 10 and a radius of 4,
// the depth in the shape is 10 at the centre and 0 at the middle of a side.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aForm;
layout(location = 3) in vec2 aBands;
layout(location = 4) in vec3 aWedge;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aLipColor;
layout(location = 7) in vec4 aBorderColor;

uniform vec2 uPointScale;

out vec2 point;
out vec3 wedge;
out vec4 color;
flat out vec4 form;
flat out vec2 bands;
flat out vec4 lipColor;
flat out vec4 borderColor;

void main() {
    gl_Position = aPosition;
    point = aPoint * uPointScale;
    wedge = aWedge;
    color = aColor;
    form = aForm;
    bands = aBands;
    lipColor = aLipColor;
    borderColor = aBorderColor;
}
)";

// No branches: a software renderer runs both sides of each.
constexpr std::string_view fragmentShader = R"(
in vec2 point;
in vec3 wedge;
in vec4 color;
flat in vec4 form;
flat in vec2 bands;
flat in vec4 lipColor;
flat in vec4 borderColor;

uniform sampler2D uImage;

out vec4 result;

float Cover(float depth) {
    return smoothstep(-0.5, 0.5, depth);
}

float DepthInShape(vec2 at) {
    vec2 beyond = abs(at) - form.xy + form.z;
    return form.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float InWedge() {
    vec2 halves = clamp(wedge.xy, 0.0, 1.0);
    return clamp(halves.x + halves.y - wedge.z, 0.0, 1.0);
}

void main() {
#if defined(SHAPE)
    float depth = DepthInShape(point);
    float withinBorder = Cover(depth - bands.x);
    float face = min(withinBorder, Cover(DepthInShape(point - vec2(0.0, bands.y)) - bands.x));
    result = color * face + lipColor * (withinBorder - face) + borderColor * (Cover(depth) - withinBorder);
    result *= Cover(form.w - depth) * InWedge();
#elif defined(GLYPH)
    result = color * clamp(texture(uImage, point).r * form.x + form.y, 0.0, 1.0);
#elif defined(SPRITE)
    vec4 texel = texture(uImage, point, -0.5);
    texel.rgb = mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, form.x);
    result = color * texel * InWedge();
#else
    result = color;
#endif
}
)";

}  // namespace

CanvasPass::CanvasPass() {
    constexpr std::size_t stride = sizeof(CanvasVertex);
    glBindVertexArray(_vertexArray);
    // Each attribute remembers the array buffer bound when it is set, so this has to come first.
    // The locations are those in the vertex shader.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetAttribute(0, 4, GL_FLOAT, stride, offsetof(CanvasVertex, position));
    SetAttribute(1, 2, GL_FLOAT, stride, offsetof(CanvasVertex, point));
    SetAttribute(2, 4, GL_FLOAT, stride, offsetof(CanvasVertex, form));
    SetAttribute(3, 2, GL_FLOAT, stride, offsetof(CanvasVertex, bands));
    SetAttribute(4, 3, GL_FLOAT, stride, offsetof(CanvasVertex, wedge));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, stride, offsetof(CanvasVertex, color));
    SetAttribute(6, 4, GL_UNSIGNED_BYTE, stride, offsetof(CanvasVertex, lipColor));
    SetAttribute(7, 4, GL_UNSIGNED_BYTE, stride, offsetof(CanvasVertex, borderColor));
    glBindVertexArray(0);
}

void CanvasPass::Draw(const engine::CanvasDrawList& list, TextureCache& textures) {
    if (list.batches.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    // The vertex array records the index buffer bound while it is bound, so the upload must follow
    // the binding above.
    UploadQuads(list);

    std::size_t firstIndex = 0;
    for (const engine::CanvasBatch& batch : list.batches) {
        const bool isText = batch.shading == CanvasShading::Glyph;
        const GlProgram& program = ProgramFor(batch.shading);
        program.Use();
        // Glyph points are in texels of the atlas and become fractions of it: texel 128 of 512 is
        // 0.25. Other points pass unchanged.
        program.Set("uPointScale", isText ? 1.0f / engine::Vec2(list.glyphs->size) : engine::Vec2(1));
        if (isText) BindGlyphs(*list.glyphs);
        if (batch.sprite) textures.Bind(batch.sprite);

        // Rounding both corners, not the size, lets clips that share an edge meet at the same
        // pixel. From 10.4 to 20.6 gives 10 to 21, a width of 11.
        const engine::Vec2Int corner = glm::round(batch.clip.min());
        const engine::Vec2Int size = engine::Vec2Int(glm::round(batch.clip.max())) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);

        // Four vertices make one quad of six indices, so 8 vertices need 12.
        const std::size_t indexCount = batch.vertices.size() / 4 * 6;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
        firstIndex += indexCount;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void CanvasPass::UploadQuads(const engine::CanvasDrawList& list) {
    _vertices.clear();
    for (const engine::CanvasBatch& batch : list.batches)
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);

    // The indices left from earlier lists still hold, so only missing quads are added. If 12
    // indices cover 8 vertices and 16 are needed, the quads starting at 8 and 12 follow. A shorter
    // list leaves the index buffer as it is.
    const std::size_t indexedVertices = _indices.size() / 6 * 4;
    if (indexedVertices >= _vertices.size()) return;
    for (auto quad = static_cast<GLuint>(indexedVertices); quad < _vertices.size(); quad += 4)
        _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad + 2, quad + 1, quad + 3});
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
}

void CanvasPass::BindGlyphs(const engine::GlyphAtlas& atlas) {
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    // The texels are uploaded only when the version differs from the last one seen; the binding
    // above is needed either way.
    if (std::exchange(_glyphsVersion, atlas.version) == atlas.version) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size.x, atlas.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.texels.data());
    SetSampling(GL_LINEAR, GL_LINEAR);
}

const GlProgram& CanvasPass::ProgramFor(CanvasShading shading) {
    // The value of the enum picks the entry, so this order must follow the enum's. The empty entry
    // gives the variant that shows the plain colour.
    constexpr std::array defines{"", "#define SHAPE", "#define GLYPH", "#define SPRITE"};
    const auto index = static_cast<std::size_t>(shading);
    if (!_programs[index]) _programs[index].emplace(vertexShader, fragmentShader, defines[index]);
    return *_programs[index];
}

}  // namespace platform
