#include "engine/render/mipmap.hpp"

#include <cmath>

namespace engine {
namespace {

/// Where a texel of the next level takes its colour from along one side: two neighbours, and the second
/// one's share in 256ths.
struct Tap {
    int first;
    int second;
    int share;
};

/// At the centres of the `to` texels that span `from`, to the nearest 256th and a tie to even, as Mesa's
/// software renderer rounds them (from 513 to 256, every centre is a tie). That renderer finds the centres in
/// single precision, so on some odd sides (279, 511, 1023) its own mipmaps differ from these in up to one
/// texel in a hundred, by 1, or by 2 where a difference carries into the next level.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const auto at = static_cast<int>(std::nearbyint(((i + 0.5) * from / to - 0.5) * 256));
        const int first = at >> 8;
        taps.push_back({first, std::min(first + 1, from - 1), at & 255});
    }
    return taps;
}

Texel Mix(Texel a, Texel b, int share) {
    const auto mix = [share](int x, int y) {
        return static_cast<std::uint8_t>((x * 256 + (y - x) * share + 128) >> 8);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    const Vec2Int size = glm::max(bitmap.size / 2, 1);
    const std::vector<Tap> across = Taps(bitmap.size.x, size.x);
    Bitmap half{size};
    half.texels.reserve(static_cast<std::size_t>(size.x) * size.y);
    const auto at = [&](int x, int y) {
        return bitmap.texels[static_cast<std::size_t>(y) * bitmap.size.x + x];
    };
    for (const Tap& row : Taps(bitmap.size.y, size.y)) {
        for (const Tap& column : across) {
            const Texel below = Mix(at(column.first, row.first), at(column.second, row.first), column.share);
            const Texel above =
                Mix(at(column.first, row.second), at(column.second, row.second), column.share);
            half.texels.push_back(Mix(below, above, row.share));
        }
    }
    return half;
}

}  // namespace engine
