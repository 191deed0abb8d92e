/*
 * Places a pooled pixel for each visible cell of an image and reports each one that gets painted.
 * The level's variant keeps a saved count: it is read when a picture is created, to colour that
 * many pixels again, and raised as further pixels complete.
 */
#include "game/painting/image_builder.hpp"

#include <span>

#include "game/level/game_level.hpp"
#include "game/painting/image_generator.hpp"

namespace game {

void ImageBuilder::Describe(Class<ImageBuilder>& type) {
    type.Field("_pixelsPool", &ImageBuilder::_pixelsPool).Required();
    type.Field("_maxWidth", &ImageBuilder::_maxWidth).Required();
    type.Field("_maxHeight", &ImageBuilder::_maxHeight).Range(0);
    type.Field("_colorizeAtInit", &ImageBuilder::_colorizeAtInit);
}

std::vector<Ref<Pixel>> ImageBuilder::Create(const ImageModel& image) {
    const auto [width, height] = image.size.scaled;
    // The tighter side decides: 20 by 15 cells in a box of 10 by 6 give the smaller of 0.5 and
    // 0.4, so the picture is drawn 8 by 6.
    const float cell = _maxHeight > 0 ? std::min(_maxWidth / width, _maxHeight / height) : _maxWidth / width;

    std::vector<Ref<Pixel>> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (image.IsClear(column, row)) continue;

            Pixel& pixel = *_pixelsPool.Get();
            pixel.transform().SetLocalRotation({});
            // Subtracting half the span centres the grid: four columns lie at -1.5, -0.5, 0.5 and
            // 1.5 cells.
            pixel.transform().SetLocalPosition(
                cell * Vec3(column - (width - 1) / 2.0f, row - (height - 1) / 2.0f, 0));
            pixel.transform().SetLocalScale(cell);
            pixel.color = image.At(column, row);
            pixel.coordinates = {column, row};
            pixels.emplace_back(pixel);

            // Pixels coloured here get no subscription, so they don't reach OnCompletePixel.
            if (_colorizeAtInit)
                pixel.Colorize();
            else
                pixel.onComplete.Once(this, &ImageBuilder::OnCompletePixel);
        }
    }
    OnCreate(pixels);
    return pixels;
}

void ImageBuilder::Created() {
    _pixelsPool.InitializePool();
}

void LevelImageBuilder::Describe(Class<LevelImageBuilder>& type) {
    type.Base<ImageBuilder>();
    type.Bind(&LevelImageBuilder::level);
}

void LevelImageBuilder::OnCreate(const std::vector<Ref<Pixel>>& pixels) {
    _coloredPixels.emplace("ImageColoredPixes", level->GetFile("Image.save"),
                           static_cast<int>(pixels.size()));
    // Relies on the row order in which Create lists the pixels. The count must not exceed their
    // number, as first() requires.
    for (const auto& pixel : std::span(pixels).first(_coloredPixels->value())) pixel->SetColorAtInit();
}

void LevelImageBuilder::OnCompletePixel() {
    // Needs OnCreate to have run, since reading the empty optional would throw.
    coloredPixels().Increment();
}

}  // namespace game
