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

    /// Each cell is built as a pixel of two renderers, some 4 KB: every shipped picture fits, 48 x 48 at
    /// most, and as many as this cost some 16 MB.
    static constexpr int maxCells = 64 * 64;
    /// Along a cell's side, of a texture that is cut into blocks.
    static constexpr int maxTexelsPerCell = 8;

    /// Whether a clip of `frames` texels plays over this grid unsquashed, or as little squashed as no eye
    /// sees.
    bool FitsClip(Vec2Int frames) const;

protected:
    /// Refuses a grid of more than `maxCells` and a texture of more than `maxTexelsPerCell`, both before
    /// the texture is decoded, a texture that does not make the grid of `width` by `height` cells, one whose
    /// cells are all clear, and a clip of another shape than the grid.
    void Read(const Data& data) override;
};

}  // namespace game
