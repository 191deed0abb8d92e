#pragma once

#include "game/prelude.hpp"

namespace engine {
class Texture;
class VideoClip;
}  // namespace engine

namespace game {

/// A level's picture.
class LevelImageConfig : public Asset {
public:
    static void Describe(Class<LevelImageConfig>& type);

    /// Played over the finished picture.
    Ref<VideoClip> clip;
    Ref<Texture> texture;
    bool simplify = false;
    /// The grid aimed for, in cells.
    int width = 0;
    int height = 0;
    /// How many pixels complete the picture.
    int gameSegments = 0;

protected:
    /// Refuses a texture that does not make the grid of `width` by `height` cells.
    void Read(const Data& data) override;
};

}  // namespace game
