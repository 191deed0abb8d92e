#pragma once

#include "game/prelude.hpp"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

class LevelImageConfig;

struct Size {
    static void Describe(Class<Size>& type);

    bool operator==(const Size&) const = default;

    int width = 0;
    int height = 0;
};

/// What to make a picture from.
struct TextureImage {
    explicit TextureImage(const LevelImageConfig& config);
    TextureImage(Ref<Texture> texture, Size targetSize, int segments)
        : texture(texture), targetSize(targetSize), segments(segments) {}
    TextureImage(Ref<Texture> texture, [[maybe_unused]] bool simplify, int width, int height, int segments)
        : TextureImage(texture, {width, height}, segments) {}

    Ref<Texture> texture;
    Size targetSize;
    int segments;
};

/// How a texture is cut into cells of whole texels, which may miss the grid aimed for.
struct ImageSize {
    ImageSize() = default;
    ImageSize(Ref<Texture> texture, int targetWidth, int targetHeight, int segments);

    Ref<Texture> texture;
    Size original;
    /// Texels to a cell.
    Size scaleFactor;
    /// Cells.
    Size scaled;
    int oneSegmentPixels = 1;
};

/// A colour for every cell, row by row from the bottom.
struct ImageModel {
    /// A cell fainter than this is clear: it is left out of the picture. Saved counts rely on which are.
    static constexpr float faintest = 0.15f;

    Color At(int x, int y) const { return colors[y * size.scaled.width + x]; }
    bool IsClear(int x, int y) const { return At(x, y).a < faintest; }
    /// Those that are not clear.
    int CellsToPaint() const;

    ImageSize size;
    std::vector<Color> colors;
};

namespace ImageGenerator {

ImageModel GenerateImage(const TextureImage& image);
/// Gives each cell the colour of whichever edge neighbour is most like it.
std::vector<Color> SimplifyColors(const std::vector<Color>& colors, int width, int height);
/// Squared, and without alpha.
float ColorDistance(Color a, Color b);

}  // namespace ImageGenerator

}  // namespace game
