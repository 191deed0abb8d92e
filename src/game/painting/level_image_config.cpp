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

/// The clip is drawn over the grid in the grid's shape, so one of another shape would play squashed. Either
/// side may be two texels off, as when a clip's height is rounded to an even number.
void RefuseClipOfOtherShape(const Data& data, const LevelImageConfig& image) {
    if (!image.clip) return;
    const Vec2Int texels = image.clip->size();
    const std::int64_t across = std::int64_t{texels.x} * image.height,
                       down = std::int64_t{texels.y} * image.width;
    constexpr int slack = 2;
    if (std::abs(across - down) <= slack * std::max(image.width, image.height)) return;
    const auto place = data.Find("clip");
    (place ? *place : data)
        .Fail(
            fmt::format("its frames are {}x{}, not in the shape of the {}x{} cells of width and height: the "
                        "reveal would play squashed to fit them",
                        texels.x, texels.y, image.width, image.height));
}

}  // namespace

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
