/*
 * Builds the level's picture, hands out connected groups of its uncoloured pixels and counts them
 * as they are coloured. Initialize has to run first, as it makes the grid, the pixels and the goal
 * that the rest reads. ReserveSegment lists a segment's pixels in `_cachedPixels`, and each leaves
 * that list for the completed count when its onComplete fires.
 */
#include "game/painting/target_image.hpp"

#include "game/level/game_level.hpp"
#include "game/level/level_image_view.hpp"
#include "game/painting/image_builder.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/painting/pixel.hpp"

namespace game {

void TargetImage::Describe(Class<TargetImage>& type) {
    type.Field("_levelImageView", &TargetImage::_levelImageView).Required();
    type.Field("_builder", &TargetImage::_builder).Required();
    type.Field("_segments", &TargetImage::_segments);
    type.Bind(&TargetImage::level);
    type.Action("Colorize", &TargetImage::Colorize);
}

int TargetImage::whitePixels() const {
    // With a goal of 100, 30 coloured and 50 promised, 20 are left. Whole segments can overshoot
    // the goal, hence the floor of 0.
    return std::max(0, _goal - _completedPixels - static_cast<int>(_cachedPixels.size()));
}

std::vector<Ref<Pixel>> TargetImage::GetPixels(int count) const {
    static const Vec2Int neighbours[] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                         {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const Size grid = _image.size.scaled;

    // The free pixels by cell, in a grid with an empty border. One that joins the blob is struck out.
    std::vector<Pixel*> free((grid.width + 2) * (grid.height + 2));
    const auto at = [&](Vec2Int cell) -> Pixel*& {
        // The border spares edge cells a bounds check: in a grid 4 wide a row takes 6 entries, so
        // cell (0, 0) is entry 7 and (-1, -1) is entry 0, which stays null.
        return free[(cell.y + 1) * (grid.width + 2) + cell.x + 1];
    };
    for (const auto& pixel : _pixels)
        if (!pixel->reserved && !pixel->completed()) at(pixel->coordinates) = pixel.get();

    std::vector<Ref<Pixel>> blob;
    const auto take = [&](Pixel*& pixel) {
        if (pixel && std::ssize(blob) < count) blob.emplace_back(std::exchange(pixel, nullptr));
    };
    if (const auto first = std::ranges::find_if(free, std::identity()); first != free.end()) take(*first);
    // The blob grows while it is walked, which makes this a breadth-first fill. An index survives
    // the reallocations that would invalidate an iterator.
    for (std::size_t i = 0; i < blob.size(); ++i)
        for (const Vec2Int& offset : neighbours) take(at(blob[i]->coordinates + offset));
    return blob;
}

ImageSegment TargetImage::GetSegments(int segmentCount) const {
    // Building the segment already marks its pixels reserved, so the next call gives others. The
    // 1.0 keeps the product from overflowing int.
    return {GetPixels(Truncate(1.0 * segmentCount * _image.size.oneSegmentPixels)), segmentCount};
}

void TargetImage::ReserveSegment(const ImageSegment& segment) {
    _cachedPixels.insert(_cachedPixels.end(), segment.pixels.begin(), segment.pixels.end());
}

void TargetImage::Colorize() {
    GetSegments(_segments).Colorize();
}

void TargetImage::Complete() {
    _completed = true;
    onComplete.Dispatch();
}

void TargetImage::Initialize() {
    _image = ImageGenerator::GenerateImage(TextureImage(level->image()));
    _pixels = _builder->Create(_image);
    // A goal above the number of pixels could never be met.
    _goal = std::min(level->image().gameSegments, static_cast<int>(_pixels.size()));

    // Pixels restored as coloured do not dispatch onComplete, so they are counted here.
    for (const auto& pixel : _pixels) {
        if (pixel->completed())
            ++_completedPixels;
        else
            pixel->onComplete.Once(this, [this, pixel] { OnPixelComplete(pixel); });
    }
    if (_completedPixels >= _goal) Complete();
}

void TargetImage::OnPixelComplete(Ref<Pixel> pixel) {
    // Taken off the promised list before it is counted, or whitePixels would subtract it twice for
    // listeners of Complete.
    std::erase(_cachedPixels, pixel);
    if (++_completedPixels >= _goal) Complete();
}

}  // namespace game
