/*
 * Turns letters of a typeface into distance fields, packed on shelves in one growing atlas. A
 * letter is loaded into the face's single glyph slot, its outline is shifted to a whole-texel box,
 * and two passes run over it: one measures the distance to the outline, the other tells inside
 * from outside. Advances and glyphs are kept by letter, so each is worked out once. Loading
 * overwrites the slot, so its values must be read before the next load.
 */
#include "engine/ui/font.hpp"

#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

constexpr auto systemFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr float subtexels = 64;  // FreeType's fixed point
constexpr float reach = GlyphAtlas::reach;

/// The distance from each texel's centre to the nearest point of an outline, as far as the reach.
class OutlineDistances {
public:
    // Squares start at the reach squared, so a texel that no segment comes near reads as exactly
    // the reach.
    OutlineDistances(FT_Outline& outline, Vec2Int size)
        : _size(size), _squares(size.x * size.y, reach * reach) {
        const FT_Outline_Funcs steps{
            .move_to = [](auto* to, void* self) { return Of(self).MoveTo(Point(to)); },
            .line_to = [](auto* to, void* self) { return Of(self).LineTo(Point(to)); },
            .conic_to =
                [](auto* control, auto* to, void* self) {
                    // Raises a quadratic curve to a cubic: each new control point lies two thirds
                    // of the way from an end to the old one. With an end at 0 and the control at
                    // 3, it is at 2.
                    const auto pulled = [&](Vec2 end) { return glm::mix(end, Point(control), 2 / 3.0f); };
                    return Of(self).CurveTo(pulled(Of(self)._pen), pulled(Point(to)), Point(to));
                },
            .cubic_to = [](auto* first, auto* second, auto* to,
                           void* self) { return Of(self).CurveTo(Point(first), Point(second), Point(to)); }};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    float At(int x, int y) const { return std::sqrt(_squares[y * _size.x + x]); }

private:
    static OutlineDistances& Of(void* self) { return *static_cast<OutlineDistances*>(self); }
    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / subtexels; }

    int MoveTo(Vec2 to) {
        _pen = to;
        return 0;
    }

    int LineTo(Vec2 to) {
        // Only texels within reach of the segment's box can get nearer than the starting value;
        // the clamp keeps them inside the image.
        const Vec2Int low = glm::max(Vec2Int(glm::min(_pen, to) - reach), 0);
        const Vec2Int high = glm::min(Vec2Int(glm::max(_pen, to) + reach), _size - 1);
        const float runX = to.x - _pen.x;
        const float runY = to.y - _pen.y;
        // The floor avoids dividing by zero when a segment has no length; it then acts as a point.
        const float perSquare = 1 / std::max(runX * runX + runY * runY, 1e-9f);
        for (int row = low.y; row <= high.y; ++row) {
            float* squares = &_squares[row * _size.x];
            const float y = static_cast<float>(row) + 0.5f - _pen.y;
            for (int column = low.x; column <= high.x; ++column) {
                const float x = static_cast<float>(column) + 0.5f - _pen.x;
                // The clamp makes texels beyond either end measure to that end, not to the endless
                // line.
                const float along = Clamp01((x * runX + y * runY) * perSquare);
                const float offX = x - runX * along;
                const float offY = y - runY * along;
                squares[column] = std::min(squares[column], offX * offX + offY * offY);
            }
        }
        return MoveTo(to);
    }

    int CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        constexpr int pieces = 4;
        const Vec2 from = _pen;
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            const float u = 1 - t;
            // A Bezier curve in Bernstein form. At the last piece t is 1, so the pen lands on the
            // end point for the next segment.
            LineTo(u * u * u * from + 3 * u * t * (u * first + t * second) + t * t * t * to);
        }
        return 0;
    }

    Vec2Int _size;
    std::vector<float> _squares;
    Vec2 _pen;
};

/// How much of each texel the outline covers, in rows from the top.
std::vector<std::uint8_t> Rasterise(FT_Library library, FT_Outline& outline, Vec2Int size) {
    std::vector<std::uint8_t> coverage(size.x * size.y);
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    return coverage;
}

}  // namespace

void Font::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

Font::Font() : Font(systemFont) {}

Font::Font(const std::filesystem::path& file) : _file(file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType cannot start");
    // Owned from here on, so a throw further down still frees the library, and the face with it.
    _library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &_face) || !FT_IS_SCALABLE(_face) ||
        FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(GlyphAtlas::texelsPerEm)))
        throw std::runtime_error(fmt::format("the font {} is missing or damaged", file.string()));
    Load('H');
    _capHeight = static_cast<float>(_face->glyph->metrics.height) / subtexels / GlyphAtlas::texelsPerEm;
}

float Font::Advance(char32_t letter) {
    if (const auto known = _advances.find(letter); known != _advances.end()) return known->second;
    Load(letter);
    // An advance of 1792 is 28 texels, or half an em at 56 texels per em.
    return _advances[letter] =
               static_cast<float>(_face->glyph->advance.x) / subtexels / GlyphAtlas::texelsPerEm;
}

const Font::Glyph& Font::GetGlyph(char32_t letter) {
    if (const auto known = _glyphs.find(letter); known != _glyphs.end()) return known->second;
    // The right side runs first, so a letter that fails to load leaves no empty entry. References
    // into the map survive later insertions.
    return _glyphs[letter] = MakeGlyph(letter);
}

void Font::Load(char32_t letter) {
    if (FT_Load_Char(_face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        throw std::runtime_error(fmt::format("the font {} is damaged at U+{:04X}", _file.string(),
                                             static_cast<std::uint32_t>(letter)));
}

Font::Glyph Font::MakeGlyph(char32_t letter) {
    Load(letter);
    FT_Outline& outline = _face->glyph->outline;
    // A blank such as a space is remembered as an empty glyph and takes no room in the atlas.
    if (outline.n_points == 0) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Whole texels plus the reach on each side. An outline from -0.5 to 25 starts at -13 and is 50
    // wide, and the shift of 832 units moves it into the image.
    const Vec2 corner = glm::floor(Vec2(box.xMin, box.yMin) / subtexels) - reach;
    const Vec2Int size = glm::ceil(Vec2(box.xMax, box.yMax) / subtexels) + reach - corner;
    const Vec2Int shift = -corner * subtexels;
    FT_Outline_Translate(&outline, shift.x, shift.y);

    const OutlineDistances distances(outline, size);
    const auto coverage = Rasterise(_library.get(), outline, size);
    const Vec2Int place = Reserve(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Coverage rows run from the top but distances and atlas rows from the bottom, hence
            // the flipped row.
            const bool inside = coverage[(size.y - 1 - y) * size.x + x] >= 128;
            const float depth = (inside ? 1.0f : -1.0f) * distances.At(x, y) / reach;
            // Maps -1..1 to 0..255: 12 texels outside gives 0, the edge 128, and 6 texels inside
            // 191.
            _atlas.texels[(place.y + y) * _atlas.size.x + place.x + x] =
                static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * depth));
        }
    }
    ++_atlas.version;
    return {.bounds = {corner / GlyphAtlas::texelsPerEm, Vec2(size) / GlyphAtlas::texelsPerEm},
            .texels = {place, size}};
}

Vec2Int Font::Reserve(Vec2Int size) {
    // A glyph that does not fit in the rest of the shelf starts a new one above the tallest glyph
    // so far.
    if (_cursor.x + size.x > _atlas.size.x) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    while (_cursor.y + size.y > _atlas.size.y) _atlas.size.y *= 2;
    // Only the height grows, so texels already written keep their index; new ones are 0, which
    // means far outside.
    _atlas.texels.resize(_atlas.size.x * _atlas.size.y);

    const Vec2Int place = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return place;
}

}  // namespace engine
