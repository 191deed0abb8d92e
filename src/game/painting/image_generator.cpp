/*
 * Reduces a texture to a small grid of colours, one for each cell of the picture. ImageSize works
 * out how many texels make a cell and how many cells there are, and GenerateImage then averages
 * each block, or copies the texels when they already are the cells. SimplifyColors is a separate
 * pass over a grid that pulls each cell towards its surroundings.
 */
#include "game/painting/image_generator.hpp"

#include "engine/render/texture.hpp"
#include "game/painting/level_image_config.hpp"

namespace game {
namespace {

// With blocks of 4 by 4, cell (2, 1) averages columns 8 to 11 of rows 4 to 7. The scaled size is
// rounded down, so a block never reaches past the texture.
Color AverageBlock(const std::vector<Color>& texels, const ImageSize& size, int x, int y) {
    const auto [width, height] = size.scaleFactor;
    // The sum starts opaque, so a small transparent block still makes a cell. Saved counts rely on which do.
    Color sum = Colors::black;
    for (int row = y * height; row < (y + 1) * height; ++row)
        for (int column = x * width; column < (x + 1) * width; ++column)
            sum = sum + texels[row * size.original.width + column];
    return sum / (width * height);
}

}  // namespace

void Size::Describe(Class<Size>& type) {
    type.Field("width", &Size::width).Required().Range(1);
    type.Field("height", &Size::height).Required().Range(1);
}

TextureImage::TextureImage(const LevelImageConfig& config)
    : TextureImage(config.texture, config.simplify, config.width, config.height, config.gameSegments) {}

// Each value builds on the ones before it, so the members must be declared in this order. A 130 by
// 100 texture with a target of 32 by 32 gets blocks of 4 by 3 and a grid of 32 by 33, leaving out
// the last 2 columns and the last row. The grid can thus exceed the target, and a texture smaller
// than the target isn't enlarged. The targets and segments must not be zero.
ImageSize::ImageSize(Ref<Texture> texture, int targetWidth, int targetHeight, int segments)
    : texture(texture),
      original{texture->width(), texture->height()},
      scaleFactor{std::max(1, original.width / targetWidth), std::max(1, original.height / targetHeight)},
      scaled{original.width / scaleFactor.width, original.height / scaleFactor.height},
      // The width squared, whatever the height: item values are tuned to it.
      oneSegmentPixels(std::max(1, scaled.width * scaled.width / segments)) {}

int ImageModel::CellsToPaint() const {
    return static_cast<int>(std::ranges::count_if(colors, [](Color color) { return color.a >= faintest; }));
}

ImageModel ImageGenerator::GenerateImage(const TextureImage& image) {
    const ImageSize size(image.texture, image.targetSize.width, image.targetSize.height, image.segments);
    const std::vector<Color> texels = image.texture->GetPixels();
    // As many texels as segments means one texel to a cell. The copy below steps by the scaled
    // width, so it needs scale factors of 1.
    const bool direct = std::ssize(texels) == image.segments;

    ImageModel model{size};
    for (int y = 0; y < size.scaled.height; ++y)
        for (int x = 0; x < size.scaled.width; ++x)
            model.colors.push_back(direct ? texels[y * size.scaled.width + x]
                                          : AverageBlock(texels, size, x, y));
    return model;
}

std::vector<Color> ImageGenerator::SimplifyColors(const std::vector<Color>& colors, int width, int height) {
    // Neighbours are read from the input and written to this copy, so a colour moves one cell at
    // most. A grid of one cell has no neighbours and keeps its colour.
    std::vector<Color> simplified = colors;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const auto& [column, row] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (column < 0 || column >= width || row < 0 || row >= height) continue;
                const Color neighbour = colors[row * width + column];
                const float distance = ColorDistance(colors[y * width + x], neighbour);
                // On a tie the earlier neighbour stays, in the order left, right, previous row,
                // next row. A grey of 0.5 between 0.4 and 0.9 becomes 0.4.
                if (distance >= nearest) continue;
                nearest = distance;
                simplified[y * width + x] = neighbour;
            }
        }
    }
    return simplified;
}

float ImageGenerator::ColorDistance(Color a, Color b) {
    // Alpha is ignored. The square is enough for comparing, as it keeps the order of the
    // distances.
    return SqrLength({a.r - b.r, a.g - b.g, a.b - b.b});
}

}  // namespace game
