/*
 * Runs the vector, rotation, tween and material helpers against known inputs and compares the
 * outcome with numbers worked out by hand. The tween tests share one pattern: start a shortcut on
 * a spawned object, move time on with Step or Run, then read the object back. Within a test the
 * ball keeps its state, so a later jump starts from wherever the one before it ended.
 */
#include "core/core_test.hpp"
#include "core/extensions/materials_extensions.hpp"
#include "core/extensions/quaternion_extensions.hpp"
#include "core/extensions/tween_shortcuts.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

#include <set>

namespace core {
namespace {

using testing::ElementsAre;

// Compares by distance, so the tolerance of 1e-4 covers the three axes together rather than one by
// one.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-4f;
}

class Shortcuts : public CoreTest {
protected:
    Transform& ball = Spawn("{name: Ball, position: [1, 2, 3]}").transform();
};

TEST_F(Shortcuts, VectorsMindZerosTiesAndEnds) {
    using namespace VectorExtensions;
    // A zero divisor gives 0 for that axis instead of infinity: 5 / 0 becomes 0, while 6 / 2 is
    // still 3.
    EXPECT_THAT(Divide({6, 0, 5}, {2, 4, 0}), IsAt(3, 0, 0));
    // Zero axes turn into 1 and the others into 0, whatever their size or sign.
    EXPECT_THAT(NormalizeInvert({2, 0, -1}), IsAt(0, 1, 1));
    // The last two points both lie 1 away from the origin, and the earlier one wins the tie.
    EXPECT_THAT(GetNearestPoint({}, std::vector<Vec3>{{3, 0, 0}, {0, 1, 0}, {1, 0, 0}}), IsAt(0, 1, 0));
    // With no candidates the starting point itself comes back.
    EXPECT_THAT(GetNearestPoint({1, 2, 3}, {}), IsAt(1, 2, 3));
    // The offset from the centre is (3, 4) on the x and z axes, with length 5. Stretched to radius
    // 10 it is (6, 8), which gives x = 7 and z = 9. Both heights are dropped and y is 0.
    EXPECT_THAT(GetPointOnCircle({4, 9, 5}, {1, 7, 1}, 10), IsAt(7, 0, 9));
    // Straight above the centre there is no direction to stretch, so the centre is returned, again
    // at height 0.
    EXPECT_THAT(GetPointOnCircle({1, 9, 1}, {1, 7, 1}, 10), IsAt(1, 0, 1));

    std::set<int> drawn;
    // The bounds come in descending order on purpose. Both ends can be drawn, and fifty draws make
    // it very unlikely that one of the three values never turns up.
    for (int i = 0; i < 50; ++i) drawn.insert(VectorExtensions::Random(Vec2Int(4, 2)));
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
}

TEST_F(Shortcuts, LookAtTurnsForwardOntoAnyDirection) {
    // Straight backwards matters because a half turn has no unique axis. Each direction has length
    // 1, since it is compared with the rotated unit forward vector. The factor 3 shows that
    // distance plays no part.
    for (const Vec3& way : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, -0.6f, 0.8f)})
        EXPECT_THAT(QuaternionExtensions::LookAt(Vec3(1), Vec3(1) + way * 3.0f) * Axis::forward,
                    IsAt(way.x, way.y, way.z));
}

TEST_F(Shortcuts, JumpsPassThroughTheirTurningPoints) {
    TweenShortcuts::Jump(ball, {0, 4, 0}, 1);
    Step(0.25f);
    EXPECT_THAT(ball.position(), IsAt(1, 4, 3));
    Run(0.75f, 0.25f);
    EXPECT_THAT(ball.position(), IsAt(1, 2, 3));

    // The rise takes 0.5 seconds and ends one unit up at scale 2; the fall takes 0.25 and ends at
    // the old height with scale 0.5.
    TweenShortcuts::JumpUpWithScale(ball, {0, 1, 0}, 2, 0.5f, 0.25f, 0.5f);
    Run(0.5f, 0.25f);
    EXPECT_THAT(ball.position(), IsAt(1, 3, 3));
    EXPECT_THAT(ball.localScale(), IsAt(2, 2, 2));
    Step(0.25f);
    EXPECT_THAT(ball.position(), IsAt(1, 2, 3));
    EXPECT_THAT(ball.localScale(), IsAt(0.5f, 0.5f, 0.5f));

    // The x axis has its own duration of 0.25, so it has already gone from 1 to 6 when y and z are
    // a quarter of the way: 2 + 4 / 4 = 3 and 3 + 4 / 4 = 4.
    TweenShortcuts::JumpX(ball, {0, 6, 7}, 5, 1, 0.25f, Ease::Linear);
    Step(0.25f);
    EXPECT_THAT(ball.position(), IsAt(6, 3, 4));
    Run(0.75f, 0.25f);
    EXPECT_THAT(ball.position(), IsAt(0, 6, 7));
}

TEST_F(Shortcuts, ARelativeMoveLandsBesideATargetThatMoved) {
    Transform& basket = Spawn("name: Basket").transform();
    TweenShortcuts::RelativeMove(ball, basket, {0, 1, 0}, 1);
    Run(0.5f);
    // Moved halfway through the tween, so the end point has to follow the basket: (9, 0, 0) plus
    // the offset (0, 1, 0).
    basket.SetPosition({9, 0, 0});
    Run(1);
    EXPECT_THAT(ball.position(), IsAt(9, 1, 0));
}

TEST_F(Shortcuts, ASmoothRotationTurnsByTheFramesTimeUntilItsIdIsKilled) {
    // At 40 degrees a second, a quarter second turns 10 degrees on each axis. The id is what lets
    // Kill stop the rotation, or the second step would add 10 more.
    TweenShortcuts::ConfigureWithId(TweenShortcuts::DoSmoothRotate(ball, 40, 1), this, ball.sceneObject());
    Step(0.25f);
    tween::Kill(this);
    Step(0.25f);
    EXPECT_THAT(ball.localAngles(), IsAt(10, 10, 10));
}

TEST_F(Shortcuts, ALabelCountsUpWhileItsGroupFades) {
    Spawn("{name: Label, components: {RectTransform: , CanvasGroup: , Text: }}");
    int heard = 0;
    // Halfway in time both tweens are three quarters done, so they ease out: 1 - 0.5 * 0.5 = 0.75
    // gives the count 75 and the alpha 0.25.
    TweenShortcuts::DoCounter(Get<Text>("Label"), 0, 100, 0.5f, [&](int count) { heard = count; });
    TweenShortcuts::FadeOut(Get<CanvasGroup>("Label"), 0.5f);
    Step(0.25f);
    EXPECT_EQ(Get<Text>("Label").text(), "75");
    EXPECT_EQ(heard, 75);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Label").alpha(), 0.25f);
}

TEST_F(Shortcuts, AlbedoReachesTheSurfaceAndScaleTheTrail) {
    PropertyBlock block;
    MaterialsExtensions::SetAlbedoColor(block, Colors::red);
    Surface surface;
    block.ApplyTo(surface);
    EXPECT_EQ(surface.albedo, Colors::red);

    Spawn(
        "{name: Comet, scale: 2, children: [{name: Tail, scale: 3, components: {TrailRenderer: , "
        "TrailScaleWidth: }}]}");
    // The width follows the combined scale of parent and child, 2 * 3 = 6, and is read after a
    // frame has passed.
    Step();
    EXPECT_EQ(Get<TrailRenderer>("Comet/Tail").widthMultiplier, 6);
}

}  // namespace
}  // namespace core
