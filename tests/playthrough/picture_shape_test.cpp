/*
 * Plays a level whose picture is wider than it is high, then checks that every cell is completed
 * and that the sprites of the reveal keep the picture's proportions. The fixture builds a changed
 * copy of the assets in a temporary folder and points assetsFolder at it, which has to happen
 * before Start launches the game.
 */
#include "core/modules/modules.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/game_level.hpp"
#include "game/painting/pixel.hpp"
#include "game/painting/target_image.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The shipped game with the level of tests/data/test_islets played first: its picture is 20 x 12 cells,
/// with a clear lagoon and islets apart, 116 cells to paint.
class WidePicture : public PlaythroughTest {
protected:
    WidePicture() {
        copy(support::SourceFolder() / "assets", assets.path(), fs::copy_options::recursive);
        copy(support::SourceFolder() / "tests/data/test_islets", assets.path() / "levels/test_islets");
        std::string scene = assets.Read("scenes/GameScene.yaml");
        // The scene must hold this exact text, for the new entry goes in right after its bracket,
        // ahead of the levels already listed.
        const std::string list = "_configs: [";
        assets.Write("scenes/GameScene.yaml",
                     scene.insert(scene.find(list) + list.size(), "levels/test_islets/level, "));
        assetsFolder = assets.path();
    }

    support::TemporaryFolder assets;
};

TEST_F(WidePicture, IsPaintedCellForCellAndRevealedInItsOwnShape) {
    Start();
    PlayUntil([&] { return stage().level->completed(); });
    const auto& picture = *core::Modules::Get<game::TargetImage>();
    EXPECT_THAT(picture.pixels(), SizeIs(116));
    EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](const auto& pixel) { return pixel->completed(); }));
    EXPECT_EQ(stage().paintedPixels(), 116);

    const engine::Ref<engine::SceneObject> reveal = picture.sceneObject().Find("Reveal");
    PlayUntil([&] { return reveal->Find("Sheen")->isActiveInScene(); });
    for (const char* sprite : {"Ground", "Video", "Sheen"}) {
        const auto size = reveal->Find(sprite)->FindOwn<engine::SpriteRenderer>()->size;
        ASSERT_TRUE(size) << sprite;
        // With 20 x 12 cells, a sprite 10 wide must be 6 high.
        EXPECT_FLOAT_EQ(size->y, size->x * 12 / 20) << sprite;
    }
}

}  // namespace
