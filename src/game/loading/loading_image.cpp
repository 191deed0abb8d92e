/*
 * Builds a picture out of pixels from a texture and sends an endless wave of movement and colour
 * across it. LoadingImage gives the camera its render texture in Created; in Starting it generates
 * the image, has the builder create the pixels and hands them to WaveAnimation. There each pixel
 * gets a ripple of its own, delayed by its column.
 */
#include "game/loading/loading_image.hpp"

#include <set>

#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "game/painting/image_builder.hpp"
#include "game/painting/pixel.hpp"

namespace game {

void WaveAnimation::Describe(Class<WaveAnimation>& type) {
    type.Field("_waveHeight", &WaveAnimation::_waveHeight);
    type.Field("_waveDuration", &WaveAnimation::_waveDuration).Required().Range(0.01);
    type.Field("_columnDelay", &WaveAnimation::_columnDelay).Range(0);
    type.Field("_waveEase", &WaveAnimation::_waveEase);
    type.Field("_brightness", &WaveAnimation::_brightness);
    type.Field("_saturation", &WaveAnimation::_saturation);
}

void WaveAnimation::Animate(const std::vector<Ref<Pixel>>& pixels) {
    // From the left, also where the outline is ragged and the bottom row does not reach the edge.
    std::set<float> columns;
    for (const auto& pixel : pixels) columns.insert(pixel->transform().localPosition().x);

    // Repeats as a whole, so the first column rises again only after the last one has settled.
    const Tween wave = tween::Sequence().Repeat(Tween::forever).SetLink(this);
    for (const auto& pixel : pixels) {
        // The place among the distinct x values, not x itself: pixels at -1, 0 and 2 get 0, 1 and
        // 2, and a column delay of 0.1 makes them wait 0, 0.1 and 0.2.
        const auto column =
            std::distance(columns.begin(), columns.find(pixel->transform().localPosition().x));
        wave.Join(Ripple(*pixel, _columnDelay * column));
    }
}

Tween WaveAnimation::Ripple(Pixel& pixel, float delay) const {
    const auto [hue, saturation, value] = pixel.color.ToHsv();
    // The hue stays and the sums are held within 0 to 1: a value of 0.9 raised by 0.2 gives 1.
    const Color crest =
        Color::FromHsv({hue, Clamp01(saturation + _saturation), Clamp01(value + _brightness)});
    const auto moveTo = [&](float z) {
        return tween::LocalMove(pixel.transform(), tween::Coordinate::Z, z, _waveDuration).SetEase(_waveEase);
    };

    // Each colour change runs beside the move before it. The moves go to fixed local z values, so
    // a pixel that rested anywhere but at 0 would not return to its place.
    return tween::Sequence()
        .AppendPause(delay)
        .Append(moveTo(-_waveHeight))
        .Join(pixel.ChangeColor(crest, _waveDuration))
        .Append(moveTo(0))
        .Join(pixel.ChangeColor(crest, pixel.color, _waveDuration));
}

void LoadingImage::Describe(Class<LoadingImage>& type) {
    type.Field("_imageBuilder", &LoadingImage::_imageBuilder).Required();
    type.Field("_texture", &LoadingImage::_texture).Required();
    type.Field("_size", &LoadingImage::_size).Required();
    type.Field("_segments", &LoadingImage::_segments).Required().Range(1);
    type.Field("_renderTexture", &LoadingImage::_renderTexture).Required();
    type.Field("_camera", &LoadingImage::_camera).Required();
    type.Field("_waveAnimation", &LoadingImage::_waveAnimation).Required();
}

void LoadingImage::Created() {
    _camera->drawsInto = _renderTexture;
}

void LoadingImage::Starting() {
    const ImageModel image = ImageGenerator::GenerateImage({_texture, _size, _segments});
    _waveAnimation->Animate(_imageBuilder->Create(image));
}

}  // namespace game
