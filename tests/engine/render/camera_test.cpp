/*
 * Checks that a camera's conversions between world, viewport, screen, ray and clip space agree
 * with one another, that a framed view adapts to the window, and that the main camera changes by
 * priority. The tests spawn cameras from YAML, set the screen size and compare the answers with
 * numbers worked out by hand. The hand-over test also advances time, because the new view is
 * reached by a glide.
 */
#include "engine/render/camera.hpp"

#include "engine/runtime/application.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using CameraTest = support::EngineTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

TEST_F(CameraTest, PointsRaysAndTheDrawnPictureAgree) {
    screen().size = {400, 800};
    // Both look along +x and take in 10 x 20 units at 10 ahead, so +z is to their left.
    for (const std::string lens : {"fieldOfView: 90", "orthographic: true, orthographicHalfHeight: 10"}) {
        SCOPED_TRACE(lens);
        const auto camera =
            Spawn("{position: [-10, 1, 0], rotation: [0, 90, 0], components: {Camera: {" + lens + "}}}")
                .FindOwn<Camera>();
        // The point is 10 ahead, 5 above and 2.5 left of the eye. With 20 units up and 10 across
        // in view, y = 0.5 + 5 / 20 = 0.75 and x = 0.5 - 2.5 / 10 = 0.25.
        const Vec3 point(0, 6, 2.5f);
        EXPECT_THAT(camera->WorldToViewport(point), IsAt(0.25, 0.75, 10));
        EXPECT_THAT(camera->WorldToScreen(point), IsAt(100, 600, 10));
        EXPECT_THAT(camera->ScreenToWorld({100, 600, 10}), IsAt(0, 6, 2.5));
        EXPECT_LT(camera->WorldToScreen({-20, 0, 0}).z, 0);

        const Ray ray = camera->RayThroughScreen({100, 600});
        EXPECT_THAT(ray.GetPoint(glm::distance(ray.origin, point)), IsAt(0, 6, 2.5));
        // Clip space runs from -1 to 1 after the division by w, so the viewport's 0.25 and 0.75
        // become -0.5 and 0.5.
        const Vec4 clip = camera->viewProjection() * Vec4(point, 1);
        EXPECT_THAT(Vec3(Vec2(clip) / clip.w, 0), IsAt(-0.5, 0.5, 0));
    }
}

TEST_F(CameraTest, ItsFrameJustFitsAWindowOfAnyShape) {
    Spawn("components: {Camera: {frame: [9, 16], distance: 30}}");
    // The point tested is the frame's top right corner. At 900 x 2100 the width decides: half the
    // height shown is 4.5 * 2100 / 900 = 10.5, so the corner sits at 0.5 + 8 / 21 = 0.881. At 1280
    // x 720 the height decides instead.
    const std::pair<Vec2, Vec2> cases[] = {
        {{900, 2100}, {1, 0.881f}}, {{540, 960}, {1, 1}}, {{1280, 720}, {0.658f, 1}}};
    for (const auto& [window, corner] : cases) {
        screen().size = window;
        EXPECT_THAT(Camera::main()->WorldToViewport({4.5f, 8, 30}), IsAt(corner.x, corner.y, 30));
    }
}

TEST_F(CameraTest, TheHighestPriorityTakesOverWithAGlideAndGivesBack) {
    // Hidden has the highest priority but draws into a target of its own, so it must not become
    // the main camera.
    LoadScene(R"(
children:
  - {name: Game, components: {Camera: {priority: 1}}}
  - {name: Low, components: {Camera: }}
  - {name: Hidden, components: {Camera: {priority: 9, drawsInto: {size: 8}}}}
  - {name: Finale, active: false, position: [8, 0, 0], components: {Camera: {priority: 2, blendTime: 1}}}
)");
    const auto eye = [] { return Camera::main()->ViewportToWorld({0.5f, 0.5f, 0}); };
    EXPECT_EQ(Camera::main()->sceneObject().name(), "Game");

    At("Finale").SetActive(true);
    EXPECT_THAT(eye(), IsAt(0, 0, 0));
    // Half of the blend time of 1 second covers half of the way from x = 0 to x = 8.
    Run(0.5f);
    EXPECT_THAT(eye(), IsAt(4, 0, 0));
    Run(0.6f);
    EXPECT_THAT(eye(), IsAt(8, 0, 0));

    Destroy(At("Finale"));
    Step();
    EXPECT_EQ(Camera::main()->sceneObject().name(), "Game");
}

}  // namespace
}  // namespace engine
