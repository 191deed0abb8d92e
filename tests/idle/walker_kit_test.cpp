/*
 * Tries out the walker components in small scenes: click-to-move, sounds, cameras, input readers,
 * followers, platforms, gravity changes and a demo menu. Most tests open a yard, in which a
 * template walker is merged with the settings a test adds, and then click a world point or move
 * objects by hand. Others load a scene of their own without the yard. Time advances only through
 * Step and Run, so the expected places follow from speed and seconds.
 */
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/text.hpp"
#include "idle/idle_test.hpp"
#include "idle/walker_extras/audio_control.hpp"
#include "idle/walker_extras/character_input.hpp"
#include "idle/walker_extras/trigger_area.hpp"

namespace idle {
namespace {

/// A yard with a camera over it and a walker that goes where the mouse clicks.
class WalkerKitTest : public IdleTest {
protected:
    WalkerKitTest() {
        WriteAsset("walker", R"(
            name: Walker
            layer: Ignore Raycast
            components:
              RigidBody:
              CapsuleCollider:
              Mover: {_rigidbody: ., colliderOffset: [0, 0.5, 0]}
              ClickToMoveController: {_speed: 4})");
    }

    /// `walker` and `others` are in flow style.
    void OpenYard(std::string_view walker = "", std::string_view others = "") {
        // Doubled braces come out of fmt::format as single ones, and the two inserted texts aren't
        // scanned for braces again. Empty arguments leave just a trailing comma, which flow style
        // allows. The floor's top is at y = 0.
        LoadScene(fmt::format(R"(children: [
            {{name: Camera, position: [0, 40, -10], rotation: [75, 0, 0], components: {{Camera: {{}}}}}},
            {{name: Floor, position: [0, -0.5, 0], components: {{BoxCollider: {{size: [40, 1, 40]}}}}}},
            {{template: walker, {}}}, {}])",
                              walker, others));
        Step();
    }

    // The point must be in the main camera's view, and what the click hits is decided by the ray
    // through that pixel.
    void Click(Vec3 point) { hand.Tap(Vec2(Camera::main()->WorldToScreen(point))); }
    Controller& walker() const { return Get<Controller>("Walker"); }
};

TEST_F(WalkerKitTest, AClickSendsTheWalkerToTheGroundPlaneOrToTheSurface) {
    // The ray from the camera at (0, 40, -10) through (3, 0.4, 6) reaches y = 0 after 40 / 39.6 of
    // that distance, at x = 3.03 and z = 6.16. Raycast stops at the box's top instead. Both walks
    // end at height 0.4 because the box is there in either case.
    const std::pair<const char*, Vec3> cases[] = {{"GroundPlane", {3.03f, 0.4f, 6.16f}},
                                                  {"Raycast", {3, 0.4f, 6}}};
    for (const auto& [target, end] : cases) {
        OpenYard(fmt::format("set: {{ClickToMoveController: {{_clickTarget: {}}}}}", target));
        Box({3, 0, 6}, {4, 0.8f, 4});
        Click({3, 0.4f, 6});
        Run(1);
        EXPECT_NEAR(glm::length(walker().GetMovementVelocity()), 4, 0.001f);
        Run(2);
        EXPECT_THAT(PositionOf("Walker"), IsNear(end, 0.02f)) << target;
        EXPECT_EQ(walker().GetVelocity(), Vec3{});
    }
}

TEST_F(WalkerKitTest, AWalkerThatStaysStuckGivesUp) {
    OpenYard();
    // The wall's face is at z = 1.5 and the walker is stopped at z = 1 after about a quarter of a
    // second. At one second the controller still asks for full speed; by 1.5 it has dropped the
    // target.
    Box({0, 1, 2}, {9, 2, 1});
    Click({0, 0, 6});
    Run(1);
    EXPECT_GT(walker().GetVelocity().z, 3.9f);
    Run(0.5f);
    EXPECT_EQ(walker().GetVelocity(), Vec3{});
    EXPECT_THAT(PositionOf("Walker"), IsNear({0, 0, 1}, 0.02f));
}

TEST_F(WalkerKitTest, LandingsJumpsAndFootstepsAreHeard) {
    for (const auto* sound : {"pop", "puff", "coin"})
        std::filesystem::copy(support::SourceFolder() / fmt::format("assets/sounds/{}.ogg", sound),
                              assetsFolder.path());
    // Returns the clip names in the order they started. Stopping the source after each step keeps
    // a long clip from being counted again on the next one.
    const auto listen = [&](float seconds) {
        std::vector<std::string> heard;
        auto& source = Get<AudioSource>("Walker");
        for (; seconds > 0; seconds -= 0.02f) {
            Step(0.02f);
            if (source.isPlaying()) heard.push_back(source.clip->assetName());
            source.Stop();
        }
        return heard;
    };
    // The doubled braces are used up by the fmt::format call in the test, so OpenYard receives
    // plain ones.
    constexpr auto loud =
        R"(position: [0, 3, 0], children: [{{name: Foot, position: [0, 0, -0.2]}}], components: {{AudioSource: {{}},
        AudioControl: {{_source: ., _footstepClips: [pop.ogg], _landClip: puff.ogg, _jumpClip: coin.ogg, {}}}}})";

    OpenYard(fmt::format(loud, "_footstepDistance: 2"));
    EXPECT_THAT(listen(1), ElementsAre("puff"));
    Click({0, 0, 7});
    // 7 units with a footstep every 2 give steps at 2, 4 and 6.
    EXPECT_THAT(listen(3), ElementsAre("pop", "pop", "pop"));
    walker().OnJump.Invoke({});
    EXPECT_THAT(listen(0.1f), ElementsAre("coin"));

    OpenYard(fmt::format(loud, "_foot: ./Foot"));
    listen(1);
    Click({0, 0, 7});
    // With a foot assigned, distance no longer counts: a second of walking is silent while the
    // foot stays behind. Moving it from z = -0.2 to 0.2 makes one step.
    EXPECT_THAT(listen(1), ElementsAre());
    TransformAt("Walker/Foot").SetLocalPosition({0, 0, 0.2f});
    EXPECT_THAT(listen(0.5f), ElementsAre("pop"));
}

TEST_F(WalkerKitTest, AModelAndACameraComeRoundToTheWalk) {
    OpenYard(R"(children: [
        {name: Model, components: {TurnTowardControllerVelocity: {_controller: ..}}},
        {name: Orbit, components: {CameraJoystickInput: {}, ThirdPersonCameraController: {_controller: .., _fullSpeed: 2}}}])");
    Click({7, 0, 0});
    Run(0.05f);
    EXPECT_THAT(Heading(TransformAt("Walker/Model").forward()),
                testing::AllOf(testing::Gt(10), testing::Lt(45)));
    // The walk of 7 units takes 1.75 seconds, so at 1.65 the walker is still moving and gives the
    // model and the camera a direction to turn to.
    Run(1.6f);
    EXPECT_THAT(TransformAt("Walker/Model").forward(), IsNear(Axis::right, 0.02f));
    EXPECT_THAT(TransformAt("Walker/Orbit").forward(), IsNear(Axis::right, 0.05f));
}

TEST_F(WalkerKitTest, AnOrbitCameraTurnsWithinItsLimitsAndModelsFollowIt) {
    LoadScene(R"(
        children:
          - {name: ByStick, components: {CameraJoystickInput: {_invertVertical: true}, CameraController: {_speed: 90, _lowerLimit: 30}}}
          - {name: ByMouse, components: {CameraMouseInput: {}, CameraController: {_smoothing: 10}}}
          - {name: Model, components: {TurnTowardCameraDirection: {_cameraController: ByStick}}}
          - {name: Shadow, components: {TurnTowardTransformDirection: {_target: ByStick}}})");
    // This deflection lies within the dead zone, so a full second must not turn the camera.
    InputFeed::MoveStick(GamepadStick::Right, {0.15f, 0.15f});
    Run(1);
    EXPECT_THAT(TransformAt("ByStick").forward(), IsNear(Axis::forward));

    InputFeed::MoveStick(GamepadStick::Right, {0.5f, 0.5f});
    InputFeed::NudgeMouse({120, 0});
    Run(2);
    // Half a deflection at 90 degrees per second for 2 seconds turns the camera 90 degrees to the
    // right. The same amount downward is held at the limit of 30, hence cos 30 = 0.866 and -sin 30
    // = -0.5.
    EXPECT_THAT(TransformAt("ByStick").forward(), IsNear({0.866f, -0.5f, 0}, 0.01f));
    // Model and Shadow take over the heading but not the pitch, so they stay level.
    EXPECT_THAT(TransformAt("Model").forward(), IsNear(Axis::right, 0.01f));
    EXPECT_THAT(TransformAt("Shadow").forward(), IsNear(Axis::right, 0.01f));
    // The single nudge of 120 comes to 30 degrees, and smoothing has closed the gap by now.
    EXPECT_NEAR(Heading(TransformAt("ByMouse").forward()), 30, 0.1f);
}

TEST_F(WalkerKitTest, ACameraIsPulledInFrontOfAnObstacleAndLetBack) {
    // The wall's near face is at z = -2.5. A plain ray leaves the camera 0.1 in front of it, at
    // -2.4; a radius of 0.5 keeps it that much further away, at -1.9.
    for (const auto& [radius, pulledIn] : {std::pair{0.0f, -2.4f}, {0.5f, -1.9f}}) {
        LoadScene(fmt::format(R"(
            children:
              - {{name: Head, components: {{CameraDistanceRaycaster: {{_camera: Eye, _restingPlace: Rest, _radius: {}}}}}}}
              - {{name: Rest, position: [0, 0, -6]}}
              - {{name: Eye}})",
                              radius));
        SceneObject& wall = Box({0, 0, -3}, {5, 5, 1});
        Run(0.5f);
        EXPECT_THAT(PositionOf("Eye"), IsNear({0, 0, pulledIn}, 0.01f));
        wall.SetActive(false);
        Run(0.5f);
        EXPECT_THAT(PositionOf("Eye"), IsNear({0, 0, -6}, 0.01f));
    }
}

TEST_F(WalkerKitTest, InputReadersSteerAWalkerAndMindTheDeadZone) {
    LoadScene(R"(
        children:
          - {name: Pad, components: {CharacterJoystickInput: {}}}
          - name: Rower
            rotation: [0, 90, 0]
            components:
              RigidBody:
              Mover: {_rigidbody: .}
              SphereCollider:
              SimpleWalkerController: {_friction: 20, _brakeSpeed: 20, _speed: 4, _forceForwardMovement: true, _rotateModel: .}
              CharacterKeyboardInput:)");
    Run(1);
    // Forced forward movement gives 1 of the 4 units per second with no key held, along +x since
    // the Rower is turned by 90 degrees.
    EXPECT_THAT(Get<RigidBody>("Rower").velocity(), IsNear({1, 0, 0}));
    hand.SetKey(Key::W, true);
    hand.SetKey(Key::Space, true);
    Run(1);
    EXPECT_THAT(Get<RigidBody>("Rower").velocity(), IsNear({4, 0, 0}));
    EXPECT_TRUE(Get<CharacterInput>("Rower").isJumpPressed());

    hand.SetKey(Key::W, false);
    // 0.18 sideways falls in the dead zone and reads exactly 0, while the vertical axis passes on
    // its own.
    InputFeed::MoveStick(GamepadStick::Left, {0.18f, -0.6f});
    Step();
    EXPECT_EQ(Get<CharacterInput>("Pad").horizontal(), 0);
    EXPECT_NEAR(Get<CharacterInput>("Pad").vertical(), -0.6f, 0.1f);
}

TEST_F(WalkerKitTest, FollowersTrailTheirTargetUnlessTheyExtrapolate) {
    // The Hare covers 0.12 per step, which is 6 units per second. Plain smoothing trails by 0.18,
    // or 1.5 steps; damping over 0.1 seconds trails by a little less than 6 * 0.1 = 0.6.
    // Extrapolating cancels either lag.
    const std::pair<const char*, float> cases[] = {
        {"_late: true", 0.18f},
        {"_extrapolate: true", 0},
        {"_kind: DampedApproach, _smoothDampTime: 0.1", 0.55f},
        {"_kind: DampedApproach, _smoothDampTime: 0.1, _extrapolate: true", 0}};
    for (const auto& [settings, lag] : cases) {
        LoadScene(
            fmt::format("children: [{{name: Hare, children: [{{name: Hound, components: {{SmoothPosition: "
                        "{{_offset: [0, 1, 0], {}}}}}}}]}}]",
                        settings));
        // The Hare moves before each step, so the follower sees the new target. Hound is its child
        // and still has to lag behind in world space.
        for (float frame = 1; frame <= 100; ++frame) {
            TransformAt("Hare").SetPosition({frame * 0.12f, 0, 0});
            Step(0.02f);
        }
        EXPECT_THAT(PositionOf("Hare/Hound"), IsNear({12 - lag, 1, 0}, 0.02f)) << settings;
    }

    LoadScene(R"(children: [{name: Top, components: {RotateObject: {_speed: 100}}},
                            {name: Echo, components: {SmoothRotation: {_target: Top, _late: true}}}])");
    Run(1, 0.02f);
    EXPECT_NEAR(Heading(TransformAt("Top").forward()), 100, 0.1f);
    // Top turns 2 degrees per step, and Echo is again 1.5 steps behind, which makes 3 degrees.
    EXPECT_NEAR(Heading(TransformAt("Echo").forward()), 97, 0.1f);
}

TEST_F(WalkerKitTest, APlatformCarriesItsPassengerToEachWaypointAndWaits) {
    OpenYard("position: [0, 3, 0]", R"(
        {name: Near, position: [0, 3, 0]}, {name: Far, position: [4, 6, 0]},
        {name: Lift, position: [0, 3, 0],
         components: {RigidBody: {isMovedByHand: true}, BoxCollider: {size: [2, 0.2, 2], center: [0, -0.1, 0]},
                      MovingPlatform: {_waypoints: [Near, Far], _speed: 5, _waitTime: 0.5}},
         children: [{name: Deck, components: {BoxCollider: {size: 2, center: [0, 1, 0], isTrigger: true}, TriggerArea: {}}}]})");
    for (const Vec3& stop : {Vec3(4, 6, 0), Vec3(0, 3, 0)}) {
        // The waypoints are 5 units apart, one second at speed 5. The lift first waits half a
        // second at Near, arrives at 1.5 and leaves at 2, so 1.7 falls within the stop. It is back
        // at 3 and waits until 3.5, so 3.2 does too.
        Run(stop.x > 0 ? 1.7f : 1.5f);
        EXPECT_THAT(PositionOf("Lift"), IsNear(stop));
        EXPECT_THAT(PositionOf("Walker"), IsNear(stop, 0.02f));
    }
    EXPECT_EQ(Get<TriggerArea>("Lift/Deck").bodies().size(), 1u);
    // Once out of the trigger, the walker must drop off the list and no longer be carried along.
    TransformAt("Walker").SetPosition({9, 0, 0});
    Run(1);
    EXPECT_THAT(Get<TriggerArea>("Lift/Deck").bodies(), ElementsAre());
    EXPECT_THAT(PositionOf("Walker"), IsNear({9, 0, 0}, 0.02f));
}

TEST_F(WalkerKitTest, ATunnelTurnsBodiesTowardItsAxisAndRightsThemAfter) {
    OpenYard("",
             "{name: Tunnel, position: [-3, 3, 0], components: {BoxCollider: {size: 9, isTrigger: true}, "
             "GravityTunnel: {}}}");
    Run(0.1f);
    // The tunnel runs along z through (-3, 3), so from the origin the way to its axis is (-0.707,
    // 0.707).
    EXPECT_THAT(TransformAt("Walker").up(), IsNear({-0.707f, 0.707f, 0}, 0.1f));
    TransformAt("Walker").SetPosition({9, 1, 0});
    Run(0.1f);
    EXPECT_THAT(TransformAt("Walker").up(), IsNear(Axis::up));
}

TEST_F(WalkerKitTest, AFlippedWalkerStandsOnTheWall) {
    OpenYard("position: [0, 3, 0]",
             "{name: Flip, position: [0, 4, 0], rotation: [0, -90, 0], components: {SphereCollider: "
             "{isTrigger: true}, FlipAtRightAngle: {}}}");
    // The wall's face is at x = 2. The trigger faces -x, which becomes the walker's up, so it
    // falls sideways onto the wall and keeps its height of 3.
    Box({2.5f, 3, 0}, {1, 9, 9});
    Run(1);
    EXPECT_TRUE(walker().IsGrounded());
    EXPECT_THAT(PositionOf("Walker"), IsNear({2, 3, 0}, 0.1f));
}

TEST_F(WalkerKitTest, AnAlignedWalkerStandsOnTheSideOfAPlanet) {
    OpenYard("position: [5, 9, 0], components: {AlignRigidbodyToTarget: {_target: Planet}}",
             "{name: Planet, position: [0, 9, 0], components: {SphereCollider: {radius: 3}}}");
    Run(1);
    // The walker starts 2 units off the planet's side and must be drawn to its surface at x = 3,
    // not down to the floor.
    EXPECT_THAT(PositionOf("Walker"), IsNear({3, 9, 0}, 0.02f));
    EXPECT_THAT(TransformAt("Walker").up(), IsNear(Axis::right, 0.01f));
}

TEST_F(WalkerKitTest, TheDemoMenuOpensByKeyAndItsChoicesOutlastTheScene) {
    constexpr auto demo = R"(
        children:
          - {name: First}
          - {name: Second}
          - {name: Sun, components: {Light: {}, DisableShadows: {_light: .}}}
          - name: Menu
            components:
              Canvas:
              MouseCursorLock:
              DemoMenu: {_panel: ./Panel, _controllers: [First, Second], _shadows: Sun, _frameRate: ./Rate}
            children:
              - {name: Rate, components: {Text: {}, FPSCounter: {_label: .}}}
              - name: Panel
                active: false
                components:
                  RectTransform: {size: 300}
                  Image:
                  Button: {onClick: [Menu/DemoMenu.NextController, Menu/DemoMenu.ToggleShadows, Menu/DemoMenu.ToggleFrameRate]})";
    LoadScene(demo);
    Step();
    EXPECT_TRUE(Input::isCursorLocked());
    EXPECT_FALSE(At("Second").isSwitchedOn() || At("Menu/Rate").isSwitchedOn());
    hand.HoldKey(Key::C, 1);
    EXPECT_FALSE(Input::isCursorLocked());
    // Panel is inactive in the scene, so the tap can reach it only because holding C has opened
    // the menu. One tap runs all three onClick entries.
    hand.Tap(At("Menu/Panel"));

    // The same text is loaded again, so anything that differs from its defaults was remembered
    // outside the scene.
    LoadScene(demo);
    Run(1.2f, 0.04f);
    EXPECT_FALSE(At("First").isSwitchedOn());
    EXPECT_TRUE(At("Second").isSwitchedOn());
    EXPECT_FALSE(Get<Light>("Sun").shadows);
    // Frames of 0.04 seconds make 25 per second, and 1.2 seconds give the counter time to refresh.
    EXPECT_EQ(Get<Text>("Menu/Rate").text(), "25");
    hand.HoldKey(Key::Escape, 1);
    EXPECT_FALSE(Input::isCursorLocked());
}

}  // namespace
}  // namespace idle
