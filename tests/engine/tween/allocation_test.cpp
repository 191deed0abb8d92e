/*
 * Builds fifty sets of nested, repeating tweens, then steps them to their end and checks that the
 * stepping leaves the allocation count unchanged. It is compiled only with the address sanitizer.
 */
#include "engine/tween/tweens.hpp"
#include "support/allocations.hpp"
#include "support/engine_test.hpp"

#ifdef __SANITIZE_ADDRESS__

namespace engine {
namespace {

using TweenAllocationTest = support::EngineTest;

TEST_F(TweenAllocationTest, StartingLoopingAndEndingTweensAllocatesNothing) {
    const int atFirst = support::Allocations();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    for (int i = 0; i < 50; ++i) {
        Transform& box = SceneObject::Create("Box").transform();
        tween::Jump(box, {1, 2, 3}, 1, 0.3f).SetDelay(0.1f).OnComplete(count).OnKill(count);
        tween::Sequence()
            .Append(tween::PunchScale(box, {1, 1, 1}, 0.2f, 4))
            .Join(tween::Sequence().Append(
                tween::Spin(box, {0, 90, 0}, 0.1f).Repeat(2, LoopType::BackAndForth)))
            .AppendCall(count)
            .Repeat(3);
    }
    // Building must raise the count, or an unchanged count after the stepping would prove nothing.
    ASSERT_GT(support::Allocations(), atFirst) << "the counter is deaf";

    Tweens& tweens = Service<Tweens>();
    const int before = support::Allocations();
    // 60 * 0.02 = 1.2 s outlasts the jump (0.1 + 0.3 s) and the three 0.2 s loops.
    for (int frame = 0; frame < 60; ++frame) tweens.Step(0.02f, 0.02f);
    EXPECT_EQ(support::Allocations(), before);
    // Per box: one completion, one kill and three looped calls.
    EXPECT_EQ(calls, 50 * 5);
    EXPECT_EQ(tween::Count(), 0);
}

}  // namespace
}  // namespace engine

#endif
