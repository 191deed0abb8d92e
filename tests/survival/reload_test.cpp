#include "core/modules/modules.hpp"
#include "engine/routines/routines.hpp"
#include "engine/runtime/memory_use.hpp"
#include "engine/scene/scene.hpp"
#include "game/level/game_level.hpp"
#include "kit/scenes/scene_load_manager.hpp"
#include "survival/survival_test.hpp"

namespace {

using namespace game;

TEST_F(SurvivalTest, FiftyReloadsOfABusyShopLeaveNothingBehind) {
    Start();
    PlayUntil([&] { return stage().paintedShare() > 0.3f && stage().boxes().empty(); });

    // As the new scene wakes, before chance has had a say in it.
    const auto reload = [&] {
        const Ref<GameLevel> old = Modules::Get<GameLevel>();
        SceneLoadManager::instance()->ChangeScene(scene().name());
        while (old) runtime->Step(0.1f);
        const std::map<std::string, std::size_t> counts{{"objects", CountObjects()},
                                                        {"tweens", tween::Count()},
                                                        {"routines", Service<Routines>().count()}};
        // Long enough for orders to be under way when the next reload comes.
        for (int frame = 0; frame < 20; ++frame) runtime->Step(0.25f);
        return counts;
    };

    reload();
    const auto counts = reload();
    const std::uint64_t bytes = MeasureMemoryUse().allocated;
    ASSERT_GT(bytes, 1'000'000u);
    for (int round = 1; round <= 50; ++round) ASSERT_EQ(reload(), counts) << "reload " << round;
    EXPECT_LT(MeasureMemoryUse().allocated, bytes + 5'000'000);
}

}  // namespace
