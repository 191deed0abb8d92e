#pragma once

#include <vector>

#include "engine/render/texture.hpp"

namespace engine {

/// Texels row by row, the bottom row first, as a graphics device takes them.
struct Bitmap {
    Vec2Int size;
    std::vector<Texel> texels;
};

/// The next smaller level of a mipmap: half as wide and half as high, an odd side rounded down and none
/// less than 1. Each texel is what a linear filter finds at its centre, across and then up, so that an even
/// side averages pairs and an odd one leans on the nearer texels. Channels are filtered as they are: give
/// premultiplied alpha if it is to blend right.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace engine
