#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

namespace engine {

class Font;

/// A place in a rectangle. Vertically, text is aligned by the height of its capitals.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 Fraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

struct TextFormat {
    float size = 48;  ///< of an em, in canvas units
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool shrinkToFit = true;
    float lineSpacing = 1.2f;  ///< ems from baseline to baseline

    bool operator==(const TextFormat&) const = default;
};

/// A text set in a box whose bottom left corner is (0, 0).
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;
        float size;
    };

    std::vector<Letter> letters;  ///< without the blanks
    Vec2 extent;                  ///< from the top of the first capitals to the last baseline
    float scale = 1;              ///< below 1 when it had to shrink
};

/// `text` is UTF-8. "<size=80%>" and "<size=32>" set the size until the next such tag or "</size>";
/// anything else between angle brackets is shown as it stands. A side of `box` that is 0 sets no limit.
TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace engine
