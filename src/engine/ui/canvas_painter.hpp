#pragma once

#include <array>

#include "engine/ui/canvas_draw_list.hpp"
#include "engine/ui/styles.hpp"

namespace engine {

class Font;
struct TextLayout;

/// Turns elements into quads. An element joins the earliest batch of its kind that nothing it overlaps
/// is drawn after, so the number of batches follows the depth of the layering, not the number of elements.
class CanvasPainter {
public:
    CanvasPainter(CanvasDrawList& list, Vec2 screenSize) : _list(list), _screenSize(screenSize) {}

    /// Sets the space in which the next calls draw. False when nothing in it can be seen.
    bool Place(const Mat4& toClipSpace, const Rect& clip, Tint tint);

    void DrawShape(Rect rect, Color color, const ShapeStyle& style, Fill fill);
    /// Covers the screen, but for a circle round `center`.
    void DrawCutOut(Vec2 center, float radius, float softness, Color color);
    /// Shows `region`, in texture coordinates, in `patch`: all or part of `whole`, to which the fill applies.
    void DrawSprite(const Texture& sprite, Rect patch, Rect region, Color color, Rect whole, Fill fill);
    void DrawText(Font& font, const TextLayout& layout, Vec2 origin, Color color, const TextStyle& style);

private:
    struct Blob;
    enum class Middle { Solid, Hollow };
    using Quad = std::array<CanvasVertex, 4>;

    void AddBlob(const Blob& blob, Middle middle);
    Quad MakeQuad(Rect rect) const;
    Quad MakeQuad(Rect rect, const Blob& blob) const;
    Vec3 Wedge(Vec2 fromCenter, Fill fill) const;
    std::uint32_t Pack(Color color) const;
    /// Where quads inside `area` go; null when it is out of sight.
    std::vector<CanvasVertex>* FindBatch(CanvasShading shading, Rect area, const Texture* sprite = nullptr);

    CanvasDrawList& _list;
    Vec2 _screenSize;
    Mat4 _toClipSpace;
    Rect _clip;
    Tint _tint;
    float _pixelsPerUnit = 1;
};

}  // namespace engine
