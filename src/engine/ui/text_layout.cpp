/*
 * Turns tagged UTF-8 into placed letters. `Parse` makes one piece per character, `BreakLines`
 * groups the pieces into lines at full scale, and `LayOutText` repeats the breaking at smaller
 * scales until the text fits, then aligns the lines. Lines are views into the vector of pieces,
 * which must outlive them unchanged.
 */
#include "engine/ui/text_layout.hpp"

#include <bit>
#include <charconv>
#include <optional>
#include <span>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

struct Piece {
    char32_t code;
    float size;
    float advance;
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0;
    float baseline = 0;  ///< down from the top
};

// Needs a text that is not empty, and takes at least one byte, so the loop in `Parse` ends. The
// leading ones of the first byte give the length of the sequence; a single one marks a stray
// continuation byte.
char32_t TakeLetter(std::string_view& text) {
    constexpr char32_t malformed = '?';
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return malformed;

    // For bytes c3 a9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is e9.
    char32_t code = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is not taken, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return malformed;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

// Without a valid tag it returns nothing and leaves `text` alone, so the characters are then read
// as letters.
std::optional<float> TakeSizeTag(std::string_view& text, float normalSize) {
    constexpr std::string_view opening = "<size=";
    constexpr std::string_view closing = "</size>";
    if (text.starts_with(closing)) {
        text.remove_prefix(closing.size());
        return normalSize;
    }
    if (!text.starts_with(opening)) return {};

    float number = 0;
    const char* last = text.data() + text.size();
    const std::string_view rest(std::from_chars(text.data() + opening.size(), last, number).ptr, last);
    const bool percent = rest.starts_with("%>");
    // `number` is still 0 if no number could be read, which this also turns down.
    if (!std::isfinite(number) || number <= 0 || !(percent || rest.starts_with('>'))) return {};
    text = rest.substr(percent ? 2 : 1);
    // A percentage refers to the normal size, so tags do not add up: at size 48, 50% gives 24 even
    // inside another tag.
    return percent ? normalSize * number / 100 : number;
}

std::vector<Piece> Parse(Font& font, std::string_view text, const TextFormat& format) {
    std::vector<Piece> pieces;
    float size = format.size;
    while (!text.empty()) {
        if (const auto tagged = TakeSizeTag(text, format.size)) {
            size = *tagged;
            continue;
        }
        const char32_t code = TakeLetter(text);
        pieces.push_back({code, size, font.Advance(code) * size});
    }
    return pieces;
}

/// Ends at a line feed, or at the last space that leaves the line within `room`. No word is split.
std::size_t LineLength(std::span<const Piece> pieces, float room) {
    // 0 also means no space yet, so a space at the very start is no place to break.
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].code == '\n') return index;
        if (pieces[index].code == ' ') lastSpace = index;
        width += pieces[index].advance;
        if (width > room && lastSpace > 0) return lastSpace;
    }
    return pieces.size();
}

std::vector<Line> BreakLines(std::span<const Piece> pieces, float room, float capHeight,
                             const TextFormat& format) {
    std::vector<Line> lines;
    while (!pieces.empty()) {
        Line line{pieces.first(LineLength(pieces, format.wrap ? room : INFINITY))};
        // An empty line takes its height from the line feed that ends it.
        float size = pieces.front().size;
        for (const Piece& piece : line.pieces) {
            line.width += piece.advance;
            size = std::max(size, piece.size);
        }
        line.baseline = lines.empty() ? capHeight * size : lines.back().baseline + format.lineSpacing * size;
        lines.push_back(line);
        // Drops the space or line feed that ended the line. The minimum covers the last line,
        // which has none after it.
        pieces = pieces.subspan(std::min(line.pieces.size() + 1, pieces.size()));
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    Vec2 extent;
    for (const Line& line : lines) extent = glm::max(extent, Vec2(line.width, line.baseline));
    return extent;
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
    constexpr float smallestScale = 0.3f;
    constexpr float shrinkStep = 0.96f;
    constexpr float slack = 0.01f;

    const Vec2 room(box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
    const auto pieces = Parse(font, text, format);
    TextLayout layout;
    std::vector<Line> lines;
    for (;; layout.scale *= shrinkStep) {
        // Widths are unscaled, so the room grows instead: 300 at scale 0.5 breaks like 600. Lines
        // may therefore break elsewhere after each step.
        lines = BreakLines(pieces, room.x / layout.scale + slack, font.capHeight(), format);
        layout.extent = Extent(lines) * layout.scale;
        const bool fits = layout.extent.x <= room.x + slack && layout.extent.y <= room.y + slack;
        // The limit is tested after a try, so the last scale is about 0.294, and the text may
        // still be too big then.
        if (fits || !format.shrinkToFit || layout.scale <= smallestScale) break;
    }

    const Vec2 place = Fraction(format.alignment);
    // The top of the first capitals. In a box 100 high, a centred extent of 40 gives 70, with the
    // last baseline at 30.
    const float top = (box.y - layout.extent.y) * place.y + layout.extent.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width.
        Vec2 pen((box.x - line.width * layout.scale) * place.x, top - line.baseline * layout.scale);
        for (const Piece& piece : line.pieces) {
            const float size = piece.size * layout.scale;
            if (piece.code != ' ') layout.letters.push_back({piece.code, pen, size});
            pen.x += piece.advance * layout.scale;
        }
    }
    return layout;
}

}  // namespace engine
