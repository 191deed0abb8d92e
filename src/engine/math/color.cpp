/*
 * Reads colours from hex text and converts them to and from hue, saturation and value, with both
 * directions dividing the wheel into the same six sectors, starting at red.
 */
#include "engine/math/color.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, short of `end`.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff0000" becomes 0xff0000ff, opaque red.
    if (text.size() == 7) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&](float start) {
        // For pure green, 6 * hue is 2: green lands on sector 5 and keeps the full value, while
        // red on 1 and blue on 3 drop to 0.
        const float sector = std::fmod(start + hsv.hue * 6, 6.0f);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color::Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero below.
    if (range <= 0) return {0, 0, value};

    const float sector = value == r   ? (g - b) / range
                         : value == g ? 2 + (b - r) / range
                                      : 4 + (r - g) / range;
    return {(sector < 0 ? sector + 6 : sector) / 6, range / value, value};
}

}  // namespace engine
