#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.hpp"

namespace engine {

class Texture;
struct GlyphAtlas;

/// Each is a small shader of its own, so that a pixel pays only for what it shows.
enum class CanvasShading { Plain, Shape, Glyph, Sprite };

/// Colours are premultiplied RGBA bytes; lengths are in widths of the soft edge, a pixel or so.
struct CanvasVertex {
    Vec4 position;  ///< clip space
    /// Shape: from its centre. Glyph: atlas texels. Sprite: texture coordinates.
    Vec2 point;
    /// Shape: half width, half height, corner radius, thickness. Glyph: gain and bias that turn the
    /// atlas's value into coverage. Sprite: saturation.
    Vec4 form;
    Vec2 bands;  ///< border, lip
    /// A radial fill shows clamp(x) + clamp(y) - z, where x and y are the depths in two half planes.
    Vec3 wedge{1, 1, 0};
    std::uint32_t color = 0;
    std::uint32_t lipColor = 0;
    std::uint32_t borderColor = 0;
};

/// One draw call.
struct CanvasBatch {
    CanvasShading shading = CanvasShading::Plain;
    const Texture* sprite = nullptr;
    Rect clip;  ///< screen pixels
    /// Four to a quad: bottom left, bottom right, top left, top right.
    std::vector<CanvasVertex> vertices;
    /// Where on the screen its elements lie.
    std::vector<Rect> footprints;
};

/// Every canvas of one frame, back to front. Good until the scene next changes.
struct CanvasDrawList {
    std::vector<CanvasBatch> batches;
    const GlyphAtlas* glyphs = nullptr;
};

}  // namespace engine
