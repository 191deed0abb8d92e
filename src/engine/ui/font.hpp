#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// The glyphs drawn so far, as distances to their outlines: 128 on the edge, more inside.
struct GlyphAtlas {
    static constexpr float texelsPerEm = 56;
    /// How far from an outline the distances reach, in texels. It limits outlines and shadows.
    static constexpr int reach = 12;

    Vec2Int size{1024, 256};
    std::vector<std::uint8_t> texels;  ///< rows from the bottom
    int version = 0;                   ///< rises with every change
};

/// A typeface that is crisp at any size. Lengths are in ems. A glyph is made when it is first drawn.
class Font {
public:
    struct Glyph {
        Rect bounds;  ///< from the pen on the baseline, with the atlas's reach all round; empty for a blank
        Rect texels;
    };

    /// Quicksand Bold, from the system.
    Font();
    explicit Font(const std::filesystem::path& file);

    float capHeight() const { return _capHeight; }
    float Advance(char32_t letter);
    const Glyph& GetGlyph(char32_t letter);
    const GlyphAtlas& atlas() const { return _atlas; }

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    void Load(char32_t letter);
    Glyph MakeGlyph(char32_t letter);
    Vec2Int Reserve(Vec2Int size);

    std::filesystem::path _file;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    FT_FaceRec_* _face = nullptr;  ///< belongs to the library
    float _capHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    GlyphAtlas _atlas;
    Vec2Int _cursor;
    int _shelfHeight = 0;
};

}  // namespace engine
