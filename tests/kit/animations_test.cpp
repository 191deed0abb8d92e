/*
 * Runs the animation and utility components on small spawned objects and compares scale, angle,
 * place or text with values worked out by hand. Most tests spawn one object called "It", let time
 * pass and read it back through the fixture's helpers. Two concerns recur: what an effect does
 * when it is started again while running, and whether it leaves its target as it found it when
 * stopped or disabled. The applier tests use a fixed actor whose components reach an animator on a
 * child through a linker.
 */
#include "core/models/changeable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/runtime/application.hpp"
#include "kit/animations/animation_applier.hpp"
#include "kit/animations/bouncer.hpp"
#include "kit/animations/pulser.hpp"
#include "kit/animations/punchers.hpp"
#include "kit/animations/transform_puncher.hpp"
#include "kit/animations/tween_configs.hpp"
#include "kit/kit_test.hpp"
#include "kit/utilities/arrangers.hpp"
#include "kit/utilities/stats_display.hpp"

namespace kit {
namespace {

/// Most of these are about one object, "It", with a few components.
class OneObject : public KitTest {
protected:
    // `rest` goes inside the same object, after its components, so it can add children or a
    // rotation.
    SceneObject& Make(std::string_view components, std::string_view rest = "") {
        return Spawn(fmt::format("{{name: It, components: {{{}}}, {}}}", components, rest));
    }
    // The step lets the destruction take effect before the next case spawns another "It".
    void Remove() {
        Destroy(At("It"));
        Step();
    }
};

using Punches = OneObject;

TEST_F(Punches, FollowTheirCurveInALoopUntilStoppedOrDisabled) {
    auto& object = Make("Puncher: {_target: ., _curve: {curve: [0, 1, 0]}, _punch: 0.2, _startDelay: 1}");
    Wait(0.99f);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
    // This is 1.26 seconds in, just past the delay of 1 plus half of a 0.5 second punch, so the
    // curve is at its peak. Half a second later the loop is there again.
    Wait(0.27f);
    EXPECT_THAT(ScaleOf("It"), IsNear(Vec3(1.2f), 0.01f));
    Wait(0.5f);
    EXPECT_THAT(ScaleOf("It"), IsNear(Vec3(1.2f), 0.01f));

    Get<Puncher>("It").Stop();
    Wait(0.6f);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));

    Get<Puncher>("It").Play();
    Wait(0.2f);
    // Disabling in the middle of a punch has to put the scale back too, not freeze it.
    object.SetActive(false);
    Wait(0.1f);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
}

TEST_F(Punches, YieldToTheRunningOneUnlessTheyKillOnReuse) {
    Make(
        "RotatePuncher: {_target: ., _curve: {curve: [0, 1, 0]}, _punch: [0, 30, 0], _loopOnStart: false, "
        "_killOnReUse: false}");
    auto& puncher = Get<RotatePuncher>("It");
    puncher.Punch();
    Wait(0.25f);
    EXPECT_THAT(AnglesOf("It"), IsNear({0, 30, 0}, 0.1f));
    // The second call hands back the running tween, 0.25 seconds old, instead of starting a new
    // one.
    EXPECT_NEAR(puncher.Punch().elapsed(), 0.25f, 0.001f);
    // The loop request yields as well: once the half-second punch is over, no tween is left.
    puncher.PunchLoop();
    Wait(0.3f);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Punches, SwingAgainstThePunchFirstAndThenAlternate) {
    Make("RotationPuncher: {_target: ., _punch: [0, 30, 0]}");
    Wait(0.1f);
    // A punch of +30 degrees first swings to the negative side, then changes side every half
    // second. The checks fall 0.1 seconds into each swing.
    for (const float side : {-1.0f, 1.0f, -1.0f}) {
        EXPECT_GT(side * At("It").transform().forward().x, 0.1f);
        Wait(0.5f);
    }
}

TEST_F(Punches, BobBetweenTwoPlacesAndStopWhereTheyAre) {
    Make("PositionBouncer: {_target: ., _delta: [0, 1, 0]}");
    for (const float height : {1.0f, -1.0f, 1.0f}) {
        Wait(0.5f);
        EXPECT_NEAR(PlaceOf("It").y, height, 0.02f);
    }
    // Stopping at the top keeps the object at height 1 rather than returning it to 0.
    Get<PositionBouncer>("It").StopLoop();
    Wait(0.7f);
    EXPECT_NEAR(PlaceOf("It").y, 1, 0.02f);
}

TEST_F(Punches, StackBouncesUpToALimitAndDecay) {
    Make(
        "Bouncer: {_targetTransform: ., _iterationScale: 0.1, _maxScale: 0.25, _zoomOutSpeed: 5, "
        "_linkedBouncer: [Twin]}",
        "children: [{name: Twin, components: {Bouncer: {_targetTransform: ., _iterationScale: 0.5, "
        "_maxScale: 9}}}]");
    // Three bounces of 0.1 would add 0.3 but are held at 0.25. The linked twin gets each bounce
    // too and uses its own numbers: 3 * 0.5 = 1.5, well under its limit of 9.
    for (int i = 0; i < 3; ++i) Get<Bouncer>("It").Bounce();
    EXPECT_THAT(ScaleOf("It"), IsNear(Vec3(1.25f)));
    EXPECT_THAT(ScaleOf("It/Twin"), IsNear(Vec3(2.5f)));
    Wait(2);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
    // After the decay a bounce starts from nothing again, so it adds 0.1 and not more.
    Get<Bouncer>("It").Bounce();
    EXPECT_THAT(ScaleOf("It"), IsNear(Vec3(1.1f)));
}

TEST_F(Punches, PulseAtEachChangeOnTheChosenAxesAndSinkBack) {
    Make(
        "Changeable: , ChangeablePulser: , Pulser: {_selfTarget: true, _zoomDelta: 0.5, _maxScale: 1.2, "
        "_zoomOutSpeed: 0.4, _customAxis: true, _scaleAxis: [1, 1, 0]}");
    // The change reaches the Pulser through ChangeablePulser. Its delta of 0.5 is cut off at the
    // maximum scale of 1.2, and z keeps 1 because its axis is 0. Sinking at 0.4 per second takes
    // off 0.1 in a quarter of a second.
    Get<Changeable>("It").onChange.Dispatch();
    EXPECT_THAT(ScaleOf("It"), IsAt(1.2f, 1.2f, 1));
    Wait(0.25f);
    EXPECT_THAT(ScaleOf("It"), IsAt(1.1f, 1.1f, 1));
    Wait(1);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
}

TEST_F(Punches, ThatOverlapAreBlendedAndLeaveNothingBehind) {
    auto& target = Make("TransformPuncher: ").transform();
    WriteAsset("punch", "{duration: 1, punch: 0.8}");
    const auto& config = assets().Load<PunchConfig>("punch");
    const auto first = Get<TransformPuncher>("It").Punch(target, config);
    // Held weakly, so that its expiry shows that the puncher has let go of a finished punch. The
    // first is kept alive by the test in order to read delta() and completed().
    const std::weak_ptr second = Get<TransformPuncher>("It").Punch(target, config);
    Step(0.2f);
    const float swing = first->delta().x;
    Step(0.2f);
    EXPECT_GT(swing, 0.1f);
    EXPECT_FLOAT_EQ(ScaleOf("It").x, 1 + 1.125f * swing);

    // With the 0.4 seconds before, this passes the duration of 1.
    Run(0.8f, 0.2f);
    EXPECT_TRUE(first->completed());
    EXPECT_TRUE(second.expired());
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
}

using ShowAnimations = OneObject;

TEST_F(ShowAnimations, PlayFromTheBeginningAtEveryEnabling) {
    const auto alpha = [this] { return AlphaOf("It"); };
    const auto x = [this] { return PlaceOf("It").x; };
    const auto scale = [this] { return ScaleOf("It").x; };
    const auto heading = [this] { return AnglesOf("It").y; };
    const auto anchored = [this] { return AnchoredAt("It").x; };
    // The values are those at the enabling, half a second after it and 1.5 seconds after it. The
    // incremental zoom finishes one loop of 0.4 and a quarter of the next in the first half
    // second, hence 1.25, and reaches 3 after three loops. The auto-hiding zoom is full at 0.2 +
    // 0.3 = 0.5 and hidden again by the last check.
    const struct {
        const char* components;
        std::function<float()> value;
        float start, afterHalfASecond, end;
    } cases[] = {
        {"CanvasGroup: , AlphaAnimation: {_canvasGroup: ., _endValue: 1, _delay: 0.25}", alpha, 0, 0.75f, 1},
        {"LocalMoveAnimation: {_startPosition: 2, _positionDelta: 4, _moveTime: 1, _ease: Linear}", x, 2, 4,
         6},
        {"ZoomAnimation: {_ease: Linear}", scale, 0, 0.5f, 1},
        {"ZoomAnimation: {_ease: Linear, _delay: 0.2, _duration: 0.3, _autoHide: true, _autoHideDelay: 0.6}",
         scale, 0, 1, 0},
        {"ZoomAnimation: {_ease: Linear, _duration: 0.4, _loop: true, _loopsCount: 3, _loopType: "
         "Incremental}",
         scale, 0, 1.25f, 3},
        {"RotateAnimation: {_startRotate: [0, 10, 0], _endRotate: [0, 50, 0], _duration: 1, _ease: Linear}",
         heading, 10, 30, 50},
        {"RectTransform: {position: [8, 0]}, RectTransformMoveAnimation: {_durarion: 1, _ease: Linear}",
         anchored, 0, 4, 8},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.components);
        auto& object = Make(row.components);
        Wait(0.4f);
        // Switched off partway through, so the check that follows shows a restart from the first
        // value and not a resumption.
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_NEAR(row.value(), row.start, 0.01f);
        Wait(0.5f);
        EXPECT_NEAR(row.value(), row.afterHalfASecond, 0.01f);
        Wait(1);
        EXPECT_NEAR(row.value(), row.end, 0.01f);
        Remove();
    }
}

TEST_F(ShowAnimations, LeaveNoPunchBehindWhenDisabled) {
    auto& object = Make("ZoomPunchAnimation: {_punch: 0.5, _duration: 0.5, _looped: true, _loops: -1}");
    Wait(1.1f);
    // At 1.1 seconds two cycles of 0.5 are over and the punch still goes on, as -1 loops means
    // without end.
    EXPECT_GT(ScaleOf("It").x, 1.1f);
    object.SetActive(false);
    Wait(0.1f);
    EXPECT_THAT(ScaleOf("It"), IsAt(1, 1, 1));
}

class Appliers : public KitTest {
protected:
    // The linker sits on the root and the animator on its child Model. The appliers get the linker
    // either by reference or, for Speed, from their parent. Model starts at x = 3 so that easing
    // it back to the origin can be seen.
    Appliers() {
        Spawn(R"(
name: Actor
components:
  AnimatorLinker:
  RandomBoolAnimationApplier: {_animations: [A, B, C]}
children:
  - name: Model
    position: [3, 0, 0]
    components:
      Animator: {usesRootMotion: true, graph: {parameters: {A: false, B: false, C: false, Speed: 0, Jump: trigger},
                                                layers: [states: {Idle: null}]}}
    children: [{name: Wrist, position: [0, 1, 0], rotation: [0, 90, 0]}]
  - {name: A, components: {AnimationApplier: {_animation: A, _linker: /, _trigger: false, _bool: true, _applyBoolValue: true}}}
  - {name: B, components: {AnimationApplier: {_animation: B, _linker: /, _trigger: false}}}
  - {name: C, components: {AnimationApplier: {_animation: C, _linker: /}}}
  - {name: Speed, components: {AnimationApplier: {_animation: Speed, _getLinkerFromParent: true, _float: true, _applyFloatValue: 2.5}}}
  - {name: Jump, components: {AnimationApplier: {_animation: Jump, _linker: /}, AnimationEffect: {_animation: .}}}
  - {name: Watch, components: {BoneLinker: {_animatorLinker: /, _boneToLink: Wrist}}}
  - {name: Balloon, components: {BoneLinkerWithoutRotation: {_animatorLinker: /, _boneToLink: Wrist}}}
)");
    }

    AnimationApplier& applier(const std::string& name) { return Get<AnimationApplier>("Actor/" + name); }
    Animator& animator() { return Get<Animator>("Actor/Model"); }
};

TEST_F(Appliers, SetTheirParameterAsTheFirstKindThatIsChosen) {
    // A is set as a bool. B has its trigger turned off and no other kind chosen, so it changes
    // nothing. Speed sets its float even though its trigger isn't turned off.
    for (const char* name : {"A", "B", "Speed"}) applier(name).Apply();
    Get<IPlayEffect>("Actor/Jump").Play();
    EXPECT_TRUE(animator().GetBool("A"));
    EXPECT_FALSE(animator().GetBool("B"));
    EXPECT_TRUE(animator().GetBool("Jump"));

    applier("A").RevertBool();
    // Only a bool is reverted; the float keeps its 2.5.
    applier("Speed").RevertBool();
    EXPECT_FALSE(animator().GetBool("A"));
    EXPECT_EQ(animator().GetFloat("Speed"), 2.5f);
}

TEST_F(Appliers, PickEveryBoolOnceBeforeAnyRepeats) {
    auto& random = Get<RandomBoolAnimationApplier>("Actor");
    for (int cycle = 0; cycle < 5; ++cycle) {
        for (int pick = 0; pick < 3; ++pick) {
            random.Apply();
            // A repeated Apply without a Revert must not pick a second bool, or the cycle would
            // list more than three names.
            random.Apply();
            for (const char* name : {"A", "B", "C"})
                if (animator().GetBool(name)) heard.emplace_back(name);
            random.Revert();
        }
        // Each cycle uses up all three names before a new one begins, in whatever order they come.
        EXPECT_THAT(TakeHeard(), testing::UnorderedElementsAre("A", "B", "C"));
    }
}

TEST_F(Appliers, EaseRootMotionAwayWhileLinkersFollowTheBone) {
    Step();
    EXPECT_THAT(PlaceOf("Actor/Watch"), IsAt(3, 1, 0));
    applier("A").ResetRootMotion();
    // The second call replaces the first one's tweens: two are running, not four.
    applier("A").ResetRootMotion();
    EXPECT_EQ(tween::Count(), 2);
    EXPECT_FALSE(animator().usesRootMotion);
    Wait(0.11f);
    // Model has gone from x = 3 back to 0, and the wrist sits 1 above it. Both linkers follow the
    // place, but only Watch takes on the wrist's 90 degrees.
    EXPECT_THAT(PlaceOf("Actor/Balloon"), IsAt(0, 1, 0));
    EXPECT_THAT(AnglesOf("Actor/Balloon"), IsAt(0, 0, 0));
    EXPECT_THAT(AnglesOf("Actor/Watch"), IsNear({0, 90, 0}, 0.1f));
}

using Utilities = OneObject;

TEST_F(Utilities, FitAPanelToTheSafeAreaAndFillTheStripAboveIt) {
    screen().size = {500, 1000};
    // The free area starts at (50, 100) and is 400 by 800, so its far corner is (450, 900).
    // Divided by the screen size, that gives anchors of 0.1 and 0.9, and the strip begins at the
    // panel's top edge.
    screen().unobstructed = Rect{{50, 100}, {400, 800}};
    Make("RectTransform: , ScreenSafeAreaCanvasAdapter: {safePanel: ., unsafeAreaFillingOutImage: Strip}",
         "children: [{name: Strip, components: {RectTransform: }}]");
    Step();
    EXPECT_EQ(Get<RectTransform>("It").anchorMin(), Vec2(0.1f, 0.1f));
    EXPECT_EQ(Get<RectTransform>("It").anchorMax(), Vec2(0.9f, 0.9f));
    EXPECT_EQ(Get<RectTransform>("It/Strip").anchorMin(), Vec2(0.1f, 0.9f));
}

TEST_F(Utilities, TurnObjectsEachInTheirOwnWay) {
    Spawn("{rotation: [30, 40, 0], components: {Camera: }}");
    // The late Billboard takes the camera's angles and the manual one keeps its own. AlignToAxis
    // removes the pitch but leaves the heading of 10. The rotator adds 2 * 10 degrees in one
    // second, from 20 to 40.
    const std::pair<const char*, Vec3> cases[] = {
        {"Billboard: {_actualizeInUpdate: true, _updateType: Late}", {30, 40, 0}},
        {"Billboard: {_actualizeInUpdate: true, _updateType: Manual}", {20, 10, 0}},
        {"AlignToAxis: ", {0, 10, 0}},
        {"SimpleRotator: {_target: ., _rotateSpeed: 2, _rotateAxis: [10, 0, 0]}", {40, 10, 0}},
    };
    for (const auto& [components, angles] : cases) {
        Make(components, "rotation: [20, 10, 0]");
        Wait(1);
        EXPECT_THAT(At("It").transform().forward(), IsNear(Euler(angles) * Axis::forward)) << components;
        Remove();
    }
}

TEST_F(Utilities, SwitchOtherObjectsAtOnceOrAfterADelay) {
    Make(
        "ActiveStatusLink: {_linkedObject: A}, DelayedActiveChanger: {_switchObject: B, _disable: true, "
        "_delay: 0.5}",
        "children: [{name: A, active: false}, {name: B, active: false}]");
    // Both start inactive. Enabling "It" switches them on at once, and B goes off again after its
    // delay.
    EXPECT_TRUE(IsActive("It/A") && IsActive("It/B"));
    Wait(0.51f);
    EXPECT_FALSE(IsActive("It/B"));

    At("It").SetActive(false);
    EXPECT_FALSE(IsActive("It/A"));
    At("It").SetActive(true);
    // Switching off before the half second is over cancels the pending change, so B is still on a
    // second later.
    At("It").SetActive(false);
    Wait(1);
    EXPECT_TRUE(IsActive("It/B"));
}

TEST_F(Utilities, ArrangeObjectsInARowAndMoveThemOnTrial) {
    Make("RowCreatorHelper: {_firts: A, _offset: [2, 0, 0]}, MoveHelper: {_targets: [B]}",
         "children: [{name: A, position: [1, 1, 1]}, {name: B}, {name: C}]");
    Get<RowCreatorHelper>("It").AutoFill();
    // A is the first of the row and stays at x = 1; B goes to 3 and C to 5.
    Get<RowCreatorHelper>("It").ToRow();
    EXPECT_THAT(PlaceOf("It/C"), IsAt(5, 1, 1));

    auto& helper = Get<MoveHelper>("It");
    helper.StartMove();
    helper.SetMove({0, 9, 0});
    // Each move counts from the place held at StartMove, so this one gives y = 2 and not 11.
    helper.SetMove({0, 1, 0});
    EXPECT_THAT(PlaceOf("It/B"), IsAt(3, 2, 1));
    helper.Revert();
    // Revert also ends the trial, so a later move does nothing.
    helper.SetMove({0, 9, 0});
    EXPECT_THAT(PlaceOf("It/B"), IsAt(3, 1, 1));
}

TEST_F(Utilities, RandomizeWithinTheirRanges) {
    // The scale range is given the wrong way round and must still yield values from 2 to 3.
    Make(
        "TransformEditorRandomizer: {_target: ., _scaleRange: [3, 2], _rotationMin: [0, 10, 0], "
        "_rotationMax: [0, 20, 0]}");
    std::vector<float> scales;
    for (int draw = 0; draw < 50; ++draw) {
        Get<TransformEditorRandomizer>("It").Randomize();
        scales.push_back(ScaleOf("It").z);
        EXPECT_NEAR(AnglesOf("It").y, 15, 5.01f);
    }
    // Fifty draws are enough to come within 0.2 of both ends of the range almost surely.
    EXPECT_NEAR(std::ranges::min(scales), 2.1f, 0.1f);
    EXPECT_NEAR(std::ranges::max(scales), 2.9f, 0.1f);
}

TEST_F(Utilities, ShowTheVersionTheFrameRateAndTheMemory) {
    Make(
        "Text: , AppVersionDisplay: {_suffix: ' beta'}, StatsDisplayCanvas: {_txtFPS: Fps, "
        "_txtTotalAllocatedMemory: Other, _txtTotalReservedMemory: Reserved, _txtMonoUsedSize: Other}",
        "children: [{name: Fps, components: {Text: }}, {name: Reserved, components: {Text: }}, {name: Other, "
        "components: {Text: }}]");
    // With game time halted, the frame rate must still be measured by real time.
    Time::SetTimeScale(0);
    EXPECT_EQ(TextOf("It"), "v1.0.0 beta");
    // Frame steps as the clock gives them: their sums miss half a second by a rounding error either way.
    const std::pair<float, std::string_view> cases[] = {{60, "FPS:60"},   {64, "FPS:64"}, {30, "FPS:30"},
                                                        {144, "FPS:144"}, {50, "FPS:50"}, {60, "FPS:60"}};
    for (const auto& [rate, text] : cases) {
        Run(0.5f, 1 / rate);
        EXPECT_EQ(TextOf("It/Fps"), text) << rate;
    }
    // Half a second holds 29.75 such frames, so the rate is a true 59.5, and rounding to the
    // nearest would show 60.
    Run(0.5f, 1.0f / 59.5f);
    EXPECT_EQ(TextOf("It/Fps"), "FPS:59") << "a frame rate that falls short still drops its fraction";
    EXPECT_THAT(TextOf("It/Reserved"), testing::MatchesRegex("TRM:[1-9][0-9,]*\\.[0-9]"));
    // One decimal is kept, and thousands are set apart by commas.
    EXPECT_EQ(StatsDisplay::FormatMemory(999.94f), "999.9");
    EXPECT_EQ(StatsDisplay::FormatMemory(1234567), "1,234,567.0");
}

}  // namespace
}  // namespace kit
