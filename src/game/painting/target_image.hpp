#pragma once

#include "core/models/completable.hpp"
#include "game/painting/image_generator.hpp"
#include "game/painting/image_segment.hpp"
#include "game/prelude.hpp"

namespace game {

class GameLevel;
class ImageBuilder;
class LevelImageView;
class Pixel;

/// The level's picture: hands its blank pixels out to orders, and completes when enough are coloured.
class TargetImage : public Component, public ISceneModule, public ISceneInitializer, public ICompletable {
public:
    static void Describe(Class<TargetImage>& type);

    LevelImageView& imageView() const { return *_levelImageView; }
    const ImageModel& image() const { return _image; }
    /// Row by row from the bottom.
    const std::vector<Ref<Pixel>>& pixels() const { return _pixels; }

    /// How many of the pixels that are still needed no order has yet been promised.
    int whitePixels() const;
    /// Nothing is left to hand out, though paint may still be on its way.
    bool finished() const { return whitePixels() <= 0; }
    bool completed() const override { return _completed; }

    /// A connected blob grown from the first free pixel; smaller than asked for when that region runs out.
    std::vector<Ref<Pixel>> GetPixels(int count) const;
    ImageSegment GetSegments(int segmentCount) const;
    void ReserveSegment(const ImageSegment& segment);
    /// Colours the next `_segments` segments at once.
    void Colorize();
    /// Dispatches `onComplete` each time, as does every pixel past the goal.
    void Complete();

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    void Initialize() override;

    Ref<GameLevel> level;

private:
    void OnPixelComplete(Ref<Pixel> pixel);

    Ref<LevelImageView> _levelImageView;
    Ref<ImageBuilder> _builder;
    int _segments = 0;

    ImageModel _image;
    std::vector<Ref<Pixel>> _pixels;
    /// Reserved, and not yet coloured.
    std::vector<Ref<Pixel>> _cachedPixels;
    int _completedPixels = 0;
    int _goal = 0;
    bool _completed = false;
};

}  // namespace game
