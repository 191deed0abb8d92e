#include "game/painting/level_image_config.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"
#include "game/painting/image_generator.hpp"

namespace game {
namespace {

void RefuseOversized(const Data& data) {
    const auto width = data.Find("width"), height = data.Find("height");
    // Reading the fields says what is wrong with any that is missing or out of range.
    if (!width || !height) return;
    const int columns = width->As<int>(), rows = height->As<int>();
    if (columns < 1 || rows < 1) return;

    constexpr int side = LevelImageConfig::maxTexelsPerCell;
    if (std::int64_t{columns} * rows > LevelImageConfig::maxCells)
        data.Fail(fmt::format("its {}x{} cells are more than the {} (such as 64x64) that a picture may have",
                              columns, rows, LevelImageConfig::maxCells));

    const auto texture = data.Find("texture");
    if (!texture || !texture->isScalar() || !texture->text().ends_with(".png") ||
        !assets().Exists(texture->text()))
        return;
    const Vec2Int texels = Texture::PngSize(assets().FileOf(texture->text()));
    if (texels.x > std::int64_t{columns} * side || texels.y > std::int64_t{rows} * side)
        texture->Fail(fmt::format("its {}x{} texels are more than {} to a cell's side of the {}x{} cells",
                                  texels.x, texels.y, side, columns, rows));
}

/// The clip is drawn over the grid in the grid's shape, so one of another shape would play squashed.
void RefuseClipOfOtherShape(const Data& data, const LevelImageConfig& image) {
    if (!image.clip || image.FitsClip(image.clip->size())) return;
    const Vec2Int texels = image.clip->size();
    const auto place = data.Find("clip");
    (place ? *place : data)
        .Fail(
            fmt::format("its frames are {}x{}, not in the shape of the {}x{} cells of width and height: the "
                        "reveal would play squashed to fit them",
                        texels.x, texels.y, image.width, image.height));
}

}  // namespace

bool LevelImageConfig::FitsClip(Vec2Int frames) const {
    // Texels times cells: divided by the grid's width, how many texels the clip's height is off the height
    // that its width would want.
    const std::int64_t off = std::abs(std::int64_t{frames.x} * height - std::int64_t{frames.y} * width);
    const std::int64_t longer = std::max(width, height);
    // A clip's sides are even, as the encoder needs, so rounding one may leave it a texel off the shape.
    if (off <= longer) return true;
    // In a larger clip, a squash (`off` over `frames.x * height`) that moves the far edge of the grid's
    // longer side by at most half a cell goes unseen over the cells.
    return 2 * off * longer <= std::int64_t{frames.x} * height;
}

void LevelImageConfig::Describe(Class<LevelImageConfig>& type) {
    type.Field("clip", &LevelImageConfig::clip);
    type.Field("texture", &LevelImageConfig::texture).Required();
    type.Field("simplify", &LevelImageConfig::simplify);
    type.Field("width", &LevelImageConfig::width).Required().Range(1);
    type.Field("height", &LevelImageConfig::height).Required().Range(1);
    type.Field("gameSegments", &LevelImageConfig::gameSegments).Required().Range(1);
}

void LevelImageConfig::Read(const Data& data) {
    RefuseOversized(data);
    Asset::Read(data);
    const ImageSize size(texture, width, height, gameSegments);
    const auto place = data.Find("texture");
    if (size.scaled != Size{width, height})
        (place ? *place : data)
            .Fail(
                fmt::format("its {}x{} texels make a grid of {}x{} cells, not the {}x{} of width and height",
                            size.original.width, size.original.height, size.scaled.width, size.scaled.height,
                            width, height));
    if (ImageGenerator::GenerateImage(TextureImage(*this)).CellsToPaint() == 0)
        (place ? *place : data)
            .Fail(fmt::format("every one of its {}x{} cells is clear, so the level would be finished as it "
                              "loads, before a ball is thrown",
                              width, height));
    RefuseClipOfOtherShape(data, *this);
}

}  // namespace game
