/*
 * Turns shapes, cut-outs, sprites and text into quads, sorted into batches that keep the order of
 * drawing where things overlap. `Place` sets the matrix, clip, tint and scale that the draws rely
 * on, so it has to come first, and its false means that there is nothing sensible to draw. A draw
 * asks `FindBatch` for the vertices to append to, and skips what has no visible area. Shapes and
 * shadows go through `AddBlob`, which splits a large one into a costly rim and a cheap middle.
 */
#include "engine/ui/canvas_painter.hpp"

#include <ranges>

#include "engine/ui/font.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {
namespace {

constexpr float edgePixels = 1.4f;
/// Saved pixels that pay for the extra quads and the extra call of a plain middle.
constexpr float largeArea = 100 * 100;
// The thickness of a blob that is filled right through; anything less makes it a ring, which
// `AddBlob` never splits.
constexpr float everywhere = 1e5f;

/// The part of `rect` that a linear fill shows.
Rect Filled(Rect rect, Fill fill) {
    // The position stays, so a bar empties towards its left or bottom end: 200 wide at 0.25 leaves
    // the first 50.
    if (fill.method == FillMethod::Horizontal) rect.size.x *= fill.amount;
    if (fill.method == FillMethod::Vertical) rect.size.y *= fill.amount;
    return rect;
}

/// The four strips that are left of `outer` without `inner`.
std::array<Rect, 4> Frame(const Rect& outer, const Rect& inner) {
    // The bottom and top strips take the corners and the side strips fit between them, so that no
    // translucent pixel is painted twice.
    return {Between(outer.min(), {outer.max().x, inner.min().y}),
            Between({outer.min().x, inner.max().y}, outer.max()),
            Between({outer.min().x, inner.min().y}, {inner.min().x, inner.max().y}),
            Between({inner.max().x, inner.min().y}, {outer.max().x, inner.max().y})};
}

/// Darker and a little richer, as paint looks in the shade.
Color Shade(Color color) {
    // A channel of 1 becomes 0.8, but one of 0.5 becomes 0.325: weak channels lose a larger share,
    // which is what makes the colour richer.
    const auto darken = [](float channel) { return channel * (0.5f + 0.3f * channel); };
    return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

void Append(std::vector<CanvasVertex>& vertices, const std::array<CanvasVertex, 4>& quad) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace

/// A rounded rectangle with a soft edge: a shape, its shadow, or the rim of a cut-out.
struct CanvasPainter::Blob {
    Rect rect;
    // The area that gets drawn. It can be smaller than `rect`, from which distances and the
    // gradient are still measured.
    Rect crop;
    float radius = 0;
    float softness = 0;
    float thickness = everywhere;
    float border = 0;
    float lip = 0;
    Color top;
    Color bottom;
    Color lipColor;
    Color borderColor;
    Fill fill;
};

bool CanvasPainter::Place(const Mat4& toClipSpace, const Rect& clip, Tint tint) {
    _toClipSpace = toClipSpace;
    _clip = clip;
    _tint = tint;

    const Vec4 origin = toClipSpace[3];
    // The local origin lies level with the camera or behind it. An all-zero matrix, as a world
    // canvas without a camera has, ends here too.
    if (origin.w <= 0) return false;
    // How many pixels the projected origin moves per unit along an axis, perspective included.
    // Clip space is 2 wide, hence half the screen size.
    const auto pixelsAlong = [&](Vec4 axis) {
        return (Vec2(axis) - Vec2(origin) / origin.w * axis.w) / origin.w * _screenSize * 0.5f;
    };
    _pixelsPerUnit = std::sqrt(
        std::abs(glm::determinant(glm::mat2(pixelsAlong(toClipSpace[0]), pixelsAlong(toClipSpace[1])))));
    // The scale is the root of the area that a unit square covers: axes of 2 and 8 pixels give 4.
    // Later steps divide by it, so one near 0 is turned down.
    return _pixelsPerUnit > 1e-3f;
}

void CanvasPainter::DrawShape(Rect rect, Color color, const ShapeStyle& style, Fill fill) {
    if (fill.amount <= 0 || IsEmpty(rect)) return;
    // No more than half the shorter side, so an oversized radius gives a capsule.
    const float radius = std::min({style.radius, rect.size.x / 2, rect.size.y / 2});
    const float edge = edgePixels / _pixelsPerUnit;
    const Color bottom = style.gradient.value_or(color);

    // A bar keeps its round ends as it empties, and is cut only when too short for them.
    const Rect shown = Filled(rect, fill);
    // With a radius of 20, a bar of 200 x 40 at 0.5 is a 100 wide shape with two round ends. At
    // 0.05 the shape stays 40 wide, and the crop cuts it to 10.
    rect.size = glm::max(shown.size, Vec2(radius * 2));

    if (style.shadow > 0) {
        const Rect fallen{shown.position + style.shadowOffset.value_or(Vec2(0, -style.shadow / 3)),
                          shown.size};
        const float blur = std::max(style.shadow, edge);
        // Passed on as a border in the shadow's own colour, this widens the inset in `AddBlob`, so
        // that the hollow of a fallen shadow stays behind the shape. A translucent shape would
        // show the hollow, so its shadow is solid.
        const float drop = glm::length(fallen.position - shown.position);
        AddBlob({.rect = fallen,
                 .crop = Grown(fallen, blur / 2),
                 .radius = std::min({radius, shown.size.x / 2, shown.size.y / 2}),
                 .softness = blur,
                 .thickness = style.ring > 0 ? style.ring : everywhere,
                 .border = drop,
                 .top = style.shadowColor,
                 .bottom = style.shadowColor,
                 .borderColor = style.shadowColor,
                 .fill = fill},
                color.a < 1 ? Middle::Solid : Middle::Hollow);
    }
    AddBlob({.rect = rect,
             .crop = Grown(shown, edge / 2),
             .radius = radius,
             .softness = edge,
             .thickness = style.ring > 0 ? style.ring : everywhere,
             .border = style.border,
             .lip = style.lip,
             .top = color,
             .bottom = bottom,
             .lipColor = style.lipColor.value_or(Shade(bottom)),
             .borderColor = style.borderColor,
             .fill = fill},
            Middle::Solid);
}

void CanvasPainter::DrawCutOut(Vec2 center, float radius, float softness, Color color) {
    // The rim is the inner edge of a ring that is wide enough to fill the corners round the hole.
    softness = std::max(softness, edgePixels / _pixelsPerUnit);
    // For radius 90 and softness 10 this square is 200 wide. Its corners lie 141 from the centre,
    // well inside the ring's outer radius of 200, and a thickness of 110 puts the ring's inner
    // edge at 90.
    const Rect hole = Grown({center, {}}, radius + softness);
    const float outerRadius = hole.size.x;
    const Blob rim{.rect = Grown({center, {}}, outerRadius),
                   .radius = outerRadius,
                   .softness = softness,
                   .thickness = outerRadius - radius,
                   .top = color,
                   .bottom = color};
    if (auto* vertices = FindBatch(CanvasShading::Shape, hole)) Append(*vertices, MakeQuad(hole, rim));

    // Far enough out to cover the screen from a hole anywhere on it. It gets its own batch search,
    // so the surroundings are drawn even where the hole itself is clipped away.
    const Rect screen = Grown(hole, 2 * std::max(_screenSize.x, _screenSize.y) / _pixelsPerUnit);
    if (auto* vertices = FindBatch(CanvasShading::Plain, screen))
        for (const Rect& strip : Frame(screen, hole)) Append(*vertices, MakeQuad(strip, rim));
}

void CanvasPainter::DrawSprite(const Texture& sprite, Rect patch, Rect region, Color color, Rect whole,
                               Fill fill) {
    // `patch` is where the whole `region` would land, and `whole` is what the fill is measured on,
    // so several patches can share one fill.
    const Rect rect = Intersection(patch, Filled(whole, fill));
    auto* vertices = IsEmpty(rect) ? nullptr : FindBatch(CanvasShading::Sprite, rect, &sprite);
    if (!vertices) return;
    Quad quad = MakeQuad(rect);
    for (CanvasVertex& vertex : quad) {
        // Has to come before `point` is overwritten with texture coordinates. Those are taken from
        // the uncut patch, so a fill cuts the image instead of squeezing it.
        vertex.wedge = Wedge(vertex.point - whole.center(), fill);
        vertex.point = region.position + region.size * (vertex.point - patch.position) / patch.size;
        vertex.form.x = _tint.saturation;
        vertex.color = Pack(color);
    }
    Append(*vertices, quad);
}

void CanvasPainter::DrawText(Font& font, const TextLayout& layout, Vec2 origin, Color color,
                             const TextStyle& style) {
    if (layout.letters.empty()) return;
    const float outline = style.outline * layout.scale;
    const float shadow = style.shadow * layout.scale;

    // A rough box, from a quarter of the letter size below the pen to 0.9 above it. It only
    // decides visibility and batch, not what is drawn.
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const auto& letter : layout.letters) {
        min = glm::min(min, letter.pen - Vec2(0, letter.size / 4 + shadow));
        max = glm::max(max, letter.pen + letter.size * Vec2(font.Advance(letter.code), 0.9f));
    }
    auto* vertices = FindBatch(CanvasShading::Glyph, Grown(Between(origin + min, origin + max), outline));
    if (!vertices) return;
    _list.glyphs = &font.atlas();

    // Layer by layer, so that no letter's outline covers its neighbour.
    const auto addLayer = [&](float spread, Vec2 offset, Color layerColor) {
        const std::uint32_t packed = Pack(layerColor);
        for (const auto& letter : layout.letters) {
            const Font::Glyph& glyph = font.GetGlyph(letter.code);
            const float unitsPerTexel = letter.size / GlyphAtlas::texelsPerEm;
            const float reach = GlyphAtlas::reach * unitsPerTexel;
            const float edge = std::min(1.1f / _pixelsPerUnit, reach);
            // The atlas knows distances only up to `reach` from the outline, so weight and outline
            // together must stop short of it, with room for the soft edge.
            const float growth = std::min(spread + style.weight * letter.size, reach * 0.95f - edge / 2);
            const float unused = std::max(reach - growth - edge, 0.0f);
            const Rect bounds{origin + offset + letter.pen + glyph.bounds.position * letter.size,
                              glyph.bounds.size * letter.size};
            if (IsEmpty(bounds)) continue;

            // The margin that stays blank is trimmed from the quad and, converted to texels, from
            // the atlas area alike, so the letter keeps its size.
            Quad quad = MakeQuad(Grown(bounds, -unused));
            const auto texels = Corners(Grown(glyph.texels, -unused / unitsPerTexel));
            for (std::size_t corner = 0; corner < quad.size(); ++corner) {
                quad[corner].point = texels[corner];
                // With reach 8, edge 2 and no growth, gain 8 and bias -3.5 turn an atlas value of
                // 0.5 into half coverage. A growth of 2 makes the bias -2.5, and 0.375 is enough.
                quad[corner].form = {2 * reach / edge, (growth - reach) / edge + 0.5f, 0, 0};
                quad[corner].color = packed;
            }
            Append(*vertices, quad);
        }
    };
    // Outline and shadow fade along with the text's own alpha.
    const auto faded = [&](Color under) { return under.WithAlpha(under.a * color.a); };
    const Color usualShadow = outline > 0 ? style.outlineColor : style.outlineColor.WithAlpha(0.3f);
    if (shadow != 0) addLayer(outline, {0, -shadow}, faded(style.shadowColor.value_or(usualShadow)));
    if (outline > 0) addLayer(outline, {}, faded(style.outlineColor));
    addLayer(0, {}, color);
}

void CanvasPainter::AddBlob(const Blob& blob, Middle middle) {
    auto* vertices = FindBatch(CanvasShading::Shape, blob.crop);
    if (!vertices) return;

    // The corner of the plain middle touches the arc of the rounded corner.
    const float inset = std::max(blob.radius - blob.border, 0.0f) * 0.3f + blob.border + blob.softness;
    // A rounded corner leaves the diagonal of its box at 0.293 of the radius from both sides,
    // which the 0.3 above rounds up. Radius 20 with softness 1 and no border gives an inset of 7.
    const Rect inner = Grown(blob.rect, -inset);
    const Rect plain = Intersection(Between(inner.min() + Vec2(0, blob.lip), inner.max()), blob.crop);
    const bool isWedge = blob.fill.method == FillMethod::Radial && blob.fill.amount < 1;
    // Wedges and rings need the full shading throughout, and a small middle does not repay its
    // extra quads.
    if (isWedge || blob.thickness < everywhere || IsEmpty(plain) ||
        plain.size.x * plain.size.y * _pixelsPerUnit * _pixelsPerUnit < largeArea)
        return Append(*vertices, MakeQuad(blob.crop, blob));

    for (const Rect& strip : Frame(blob.crop, plain)) Append(*vertices, MakeQuad(strip, blob));
    if (middle == Middle::Hollow) return;
    // Only once the strips are in: this search may add a batch and so move the vectors that the
    // old pointer led into.
    if ((vertices = FindBatch(CanvasShading::Plain, plain))) Append(*vertices, MakeQuad(plain, blob));
}

CanvasPainter::Quad CanvasPainter::MakeQuad(Rect rect) const {
    Quad quad;
    std::ranges::transform(Corners(rect), quad.begin(), [&](Vec2 corner) {
        // Depth is flattened to 0, while w is kept for perspective. `point` holds the local
        // corner, which callers then replace with what their shading needs.
        const Vec4 clip = _toClipSpace * Vec4(corner, 0, 1);
        return CanvasVertex{.position = {clip.x, clip.y, 0, clip.w}, .point = corner};
    });
    return quad;
}

CanvasPainter::Quad CanvasPainter::MakeQuad(Rect rect, const Blob& blob) const {
    Quad quad = MakeQuad(rect);
    for (CanvasVertex& vertex : quad) {
        const Vec2 fromCenter = vertex.point - blob.rect.center();
        // Lengths are divided by the softness, so that the soft edge is 1 wide; it must therefore
        // be above 0.
        vertex.point = fromCenter / blob.softness;
        vertex.form = Vec4(blob.rect.size / 2.0f, blob.radius, blob.thickness) / blob.softness;
        vertex.bands = Vec2(blob.border, blob.lip) / blob.softness;
        vertex.wedge = Wedge(fromCenter, blob.fill);
        // Measured over the whole shape, not this quad, so the colours of strips and middle match
        // where they meet.
        vertex.color = Pack(Lerp(blob.bottom, blob.top, fromCenter.y / blob.rect.size.y + 0.5f));
        vertex.lipColor = Pack(blob.lipColor);
        vertex.borderColor = Pack(blob.borderColor);
    }
    return quad;
}

Vec3 CanvasPainter::Wedge(Vec2 fromCenter, Fill fill) const {
    if (fill.method != FillMethod::Radial || fill.amount >= 1) return {1, 1, 0};
    const float angle = glm::two_pi<float>() * fill.amount;
    // The wedge opens clockwise from the top. At 0.25 the half planes are x > 0 and y > 0, the top
    // right quarter.
    const Vec2 depths(fromCenter.x, glm::dot(fromCenter, Vec2(-std::cos(angle), std::sin(angle))));
    // Up to a half, a point must lie in both half planes, hence the 1 taken off; beyond that,
    // either will do. Depths are in pixels, and the 0.5 centres the soft step on the line.
    return {depths * _pixelsPerUnit + 0.5f, fill.amount <= 0.5f ? 1 : 0};
}

std::uint32_t CanvasPainter::Pack(Color color) const {
    const Vec3 rgb(color.r, color.g, color.b);
    const Vec3 grey(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
    const float alpha = color.a * _tint.alpha;
    // Saturation 0 leaves only the grey, and packing clamps to bytes. Opaque white at brightness
    // 0.88 packs as 224, 224, 224, 255.
    return glm::packUnorm4x8({glm::mix(grey, rgb, _tint.saturation) * _tint.brightness * alpha, alpha});
}

// The result is good only until the next call, which may move the batches. It is null when nothing
// of `area` is visible within the clip.
std::vector<CanvasVertex>* CanvasPainter::FindBatch(CanvasShading shading, Rect area, const Texture* sprite) {
    const Rect footprint = Intersection(ScreenBounds(area, _toClipSpace, _screenSize), _clip);
    if (IsEmpty(footprint)) return nullptr;

    CanvasBatch* found = nullptr;
    // Goes from the front backwards and settles on the rearmost match it can reach. After a shape
    // batch and a glyph batch, a new shape joins the first unless it overlaps the glyphs; then it
    // needs a third.
    for (CanvasBatch& batch : _list.batches | std::views::reverse) {
        if (batch.shading == shading && batch.sprite == sprite && batch.clip.min() == _clip.min() &&
            batch.clip.size == _clip.size)
            found = &batch;
        const auto overlaps = [&](const Rect& other) { return !IsEmpty(Intersection(footprint, other)); };
        // Tested after the match, since joining the very batch that is overlapped still draws on
        // top of its earlier quads. Going further back would put the new quad underneath.
        if (std::ranges::any_of(batch.footprints, overlaps)) break;
    }
    if (!found) found = &_list.batches.emplace_back(CanvasBatch{shading, sprite, _clip});
    found->footprints.push_back(footprint);
    return &found->vertices;
}

}  // namespace engine
