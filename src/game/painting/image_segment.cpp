/*
 * Groups pixels taken from a picture and answers for them as a whole: their distinct colours,
 * their centre, a banded gradient, and colouring them all. The constructor claims the pixels at
 * once, and the rest reads them live, so a later change of a pixel's colour or position shows in
 * the next result.
 */
#include "game/painting/image_segment.hpp"

#include "game/painting/pixel.hpp"

namespace game {

ImageSegment::ImageSegment(std::vector<Ref<Pixel>> pixels, int segments)
    : pixels(std::move(pixels)), segments(segments) {
    // The parameter of the same name has been moved from, so the loop has to go through the
    // member.
    for (const auto& pixel : this->pixels) pixel->reserved = true;
}

std::vector<Color> ImageSegment::colors() const {
    std::vector<Color> distinct;
    for (const auto& pixel : pixels)
        if (std::ranges::find(distinct, pixel->color) == distinct.end()) distinct.push_back(pixel->color);
    return distinct;
}

Vec3 ImageSegment::GetCentroid() const {
    Vec3 sum;
    for (const auto& pixel : pixels) sum += pixel->transform().position();
    return pixels.empty() ? sum : sum / static_cast<float>(pixels.size());
}

Gradient ImageSegment::GetGradient(int colorsCount) const {
    const auto bands = colors();
    const int count = std::min(colorsCount, static_cast<int>(bands.size()));
    Gradient gradient{.mode = Gradient::Mode::Fixed};
    if (count > 0) gradient.colorKeys.push_back({bands.front(), 0});
    // Each key closes its band: two colours give the first at 0 and 0.5 and the second at 1. With
    // no colours, or a count of zero or less, the gradient gets no colour keys.
    for (int band = 0; band < count; ++band)
        gradient.colorKeys.push_back({bands[band], (band + 1.0f) / count});
    return gradient;
}

void ImageSegment::Colorize() const {
    for (const auto& pixel : pixels) pixel->Colorize();
}

}  // namespace game
