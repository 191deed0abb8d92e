#include <regex>

#include "core/saves/save_paths.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/serializer.hpp"
#include "game/classes.hpp"
#include "game/painting/pixel.hpp"
#include "game/painting/target_image.hpp"
#include "support/engine_test.hpp"
#include "support/levels.hpp"
#include "support/near.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The game's own assets, with meadow's picture redrawn in another shape, and no clip.
class EaselTest : public support::EngineTest {
protected:
    EaselTest() : EngineTest(game::RegisterClasses) {
        fs::copy(support::SourceFolder() / "assets", assetsFolder.path(), fs::copy_options::recursive);
        options.assetsFolder = assetsFolder.path();
    }

    void Open(int width, int height) {
        Texture picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.SetPixel(x, y, {0.2f, 0.5f, 0.9f, 1});
        picture.SavePng(assetsFolder.path() / "levels/meadow/picture.png");

        const std::string grid =
            fmt::format("width: {}, height: {}, gameSegments: {}", width, height, width * height);
        const std::regex shipped("width: \\d+, height: \\d+, gameSegments: \\d+");
        // The shipped clip is square, and a clip must have the picture's shape.
        const std::regex clip("clip: [^,]+, ");
        const std::string level = assetsFolder.Read("levels/meadow/level.yaml");
        assetsFolder.Write("levels/meadow/level.yaml",
                           std::regex_replace(std::regex_replace(level, clip, ""), shipped, grid));

        Restart();
        const auto meadow = std::ranges::find(support::GameLevels(), "meadow", &support::Level::id);
        ASSERT_NE(meadow, support::GameLevels().end());
        Service<Serializer>().SaveToFile("CurrentLevel", SavePaths::crossLevelDefaultFile, meadow->index);
        Service<SceneLoader>().Load("Loading");
        Run(8, 0.1f);
    }

    /// The width and height that the blank pixels cover together.
    Vec2 PixelsSize() const {
        Vec2 lowest(std::numeric_limits<float>::infinity()), highest = -lowest;
        for (const auto& pixel : Get<TargetImage>("Stage/Picture").pixels()) {
            const Vec2 middle(pixel->transform().localPosition());
            const float half = pixel->transform().localScale().x / 2;
            lowest = glm::min(lowest, middle - half);
            highest = glm::max(highest, middle + half);
        }
        return highest - lowest;
    }
};

// The frame lies round a canvas 7.4 square: a picture of any shape fills as much of it as its shape lets it,
// in play and at the reveal alike, and a square one is as large as the shipped ones have always been.
TEST_F(EaselTest, APictureOfAnyShapeFillsTheCanvasInsideTheFrameAndNoMore) {
    const std::tuple<int, int, Vec2> cases[] = {
        {24, 24, {7.4f, 7.4f}},
        {24, 36, {4.9333f, 7.4f}},
        {48, 24, {7.4f, 3.7f}},
        {20, 60, {2.4667f, 7.4f}},
    };
    for (const auto& [width, height, size] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Open(width, height);
        const Vec3 expected(size, 0);
        EXPECT_THAT(Vec3(PixelsSize(), 0), support::IsNear(expected));
        for (const char* sprite : {"Ground", "Video", "Sheen"}) {
            const auto& reveal = Get<SpriteRenderer>(fmt::format("Stage/Picture/Reveal/{}", sprite));
            EXPECT_THAT(Vec3(reveal.size.value(), 0), support::IsNear(expected)) << sprite;
        }
    }
}

}  // namespace
}  // namespace game
