#pragma once

#include <optional>

#include "core/pool/pool.hpp"
#include "game/level/saved_count.hpp"
#include "game/painting/pixel.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
struct ImageModel;

/// Lays a picture's pixels out in a grid centred on its pool's parent.
class ImageBuilder : public Component {
public:
    static void Describe(Class<ImageBuilder>& type);

    /// One pixel for each cell that is opaque enough, row by row from the bottom.
    std::vector<Ref<Pixel>> Create(const ImageModel& image);

protected:
    virtual void OnCreate(const std::vector<Ref<Pixel>>&) {}
    virtual void OnCompletePixel() {}

private:
    void Created() override;

    MonoPool<Pixel> _pixelsPool;
    /// The whole picture is drawn as large as fits in this box, in its own shape; with no height, it is as
    /// wide as the box.
    float _maxWidth = 0;
    float _maxHeight = 0;
    bool _colorizeAtInit = false;
};

/// Saves how many pixels are coloured, but not which: a restored picture is filled from the bottom.
class LevelImageBuilder : public ImageBuilder {
public:
    static void Describe(Class<LevelImageBuilder>& type);

    /// Once the picture is built.
    SavedCount& coloredPixels() { return _coloredPixels.value(); }

    Ref<GameLevel> level;

private:
    void OnCreate(const std::vector<Ref<Pixel>>& pixels) override;
    void OnCompletePixel() override;

    std::optional<SavedCount> _coloredPixels;
};

}  // namespace game
