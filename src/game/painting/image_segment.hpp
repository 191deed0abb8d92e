#pragma once

#include "engine/math/gradient.hpp"
#include "game/prelude.hpp"

namespace game {

class Pixel;

/// A blob of pixels that is spoken for.
class ImageSegment {
public:
    /// Marks the pixels reserved.
    ImageSegment(std::vector<Ref<Pixel>> pixels, int segments);

    /// Each once, in order of first appearance.
    std::vector<Color> colors() const;
    /// In the world; the origin for an empty segment.
    Vec3 GetCentroid() const;
    /// Its first colours as bands of equal width.
    Gradient GetGradient(int colorsCount) const;
    void Colorize() const;

    std::vector<Ref<Pixel>> pixels;
    /// How many segments were asked for.
    int segments;
};

}  // namespace game
