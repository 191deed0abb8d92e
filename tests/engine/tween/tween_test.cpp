/*
 * Plays tweens frame by frame and checks the values they write and the order in which their
 * callbacks run. Callbacks append short marks to the fixture's log, and number tweens write into
 * its value, so a test builds its tweens, advances the engine with Step or Run and compares one of
 * the two. Expected strings therefore encode timing as well as order. The ease functions are
 * checked directly, without the engine.
 */
#include "engine/tween/tween.hpp"

#include "engine/math/curve.hpp"
#include "engine/runtime/report.hpp"
#include "engine/tween/tween_starter.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public support::EngineTest {
protected:
    // The text is copied into the callback, but the log is reached through the fixture, so the
    // callback must not outlive the test.
    Action Note(std::string text) {
        return [this, text] { log += text; };
    }

    Tween Linear(float from, float to, float duration) {
        return tween::Value(from, to, duration, [this](float now) { value = now; }).SetEase(Ease::Linear);
    }

    /// The values after each quarter of a second.
    std::vector<float> Trace(int steps) {
        std::vector<float> values;
        while (std::ssize(values) < steps) {
            Step(0.25f);
            values.push_back(value);
        }
        return values;
    }

    SceneObject& box = SceneObject::Create("Box");
    std::string log;
    // Starts outside the ranges the number tweens cover, so a tween that never wrote is not
    // mistaken for one at 0.
    float value = -1;
};

TEST(Ease, RunsThroughItsKnownPointsWithoutAJump) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.58f, 1.1f},
        {Ease::InBack, 0.42f, -0.1f},      {Ease::OutBounce, 0.5455f, 0.75f}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3f);

    // Walks the enum by number, so it relies on InOutBounce being the last ease; one added after
    // it would go unchecked. Neighbouring samples lie 1/2000 apart and may differ by 0.04, which
    // allows steep slopes but catches a break between two pieces of a formula.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto at = [index](int step) {
            return Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 2000);
        };
        for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04f) << index;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOutToExactlyItsEnd) {
    const Tween move = tween::Move(box.transform(), {0.1f, 0, 0}, 0.5f)
                           .SetDelay(0.5f)
                           .OnComplete(Note("c"))
                           .OnKill(Note("k"));
    Step(0.25f);
    // Moved while the delay still runs: the tween has to start from 4.1, not from where the box
    // was when the tween was made.
    box.transform().SetPosition({4.1f, 0, 0});
    Run(0.5f, 0.25f);
    // Of the 0.75 s so far, 0.5 s were delay, so the move is at half time. Easing out has covered
    // 0.75 of the way by then: 4.1 - 0.75 * 4 = 1.1.
    EXPECT_THAT(box.transform().position(), IsAt(1.1, 0, 0));
    EXPECT_EQ(move.elapsed(), 0.25f);

    Step(0.3f);
    // The step overshoots the end by 0.05 s. The comparison is exact because the last write must
    // be the end value itself, without a rounding error from interpolation.
    EXPECT_EQ(box.transform().position().x, 0.1f);
    EXPECT_EQ(log, "ck");
    EXPECT_FALSE(move.isActive());
}

TEST_F(TweenTest, LoopsInEachManner) {
    // A loop takes two steps. On the boundary at 0.5 s Restart already shows the next loop's
    // start, 0, while BackAndForth shows the turning point, 2. Incremental begins each loop where
    // the last one ended, so three loops reach 6. The seventh entry lies past the end and repeats
    // the final value.
    const std::pair<LoopType, std::vector<float>> cases[] = {{LoopType::Restart, {1, 0, 1, 0, 1, 2, 2}},
                                                             {LoopType::BackAndForth, {1, 2, 1, 0, 1, 2, 2}},
                                                             {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 6}}};
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(Linear(0, 2, 0.5f).Repeat(3, type).duration(), 1.5f);
        EXPECT_EQ(Trace(7), expected);
    }
}

TEST_F(TweenTest, FollowsACurveAsItsEase) {
    Linear(0, 8, 1).SetEase(Curve({{0, 0}, {0.5f, 1}, {1, 0}}, Curve::Shape::Linear));
    // The curve's output scales the distance: at 0.25 s it gives 0.5, hence 4. It ends at 0, so
    // the tween finishes on 0 rather than on its nominal end of 8.
    EXPECT_THAT(Trace(4), ElementsAre(4, 8, 4, 0));
}

TEST_F(TweenTest, ADelayEndsOnItsFrameAndOnlyUnscaledOnesOutrunAStoppedClock) {
    tween::Delay(1, Note("scaled"));
    Run(0.98f, 0.02f);
    EXPECT_EQ(log, "");
    // The fiftieth frame of 0.02 s. Summed floats may fall slightly short of 1, yet the delay must
    // not slip to the next frame.
    Step(0.02f);
    EXPECT_EQ(std::exchange(log, ""), "scaled");

    Time::SetTimeScale(0);
    tween::Delay(0.1f, Note("scaled"));
    tween::Delay(0.1f, Note("unscaled")).UseUnscaledTime();
    Run(1);
    EXPECT_EQ(log, "unscaled");
}

TEST_F(TweenTest, WhatTheEndOfADelayStartsCountsFromThatEndSoAChainLastsAsLongAtAnyFrameRate) {
    // Two one-second delays in a row end in the first frame at or past two seconds.
    const std::pair<float, int> cases[] = {{0.3f, 7}, {0.32f, 7}, {0.25f, 8}, {1.0f / 15, 30}};
    // With 0.3 s frames the first delay ends in frame 4, at 1.2 s. The second counts from 1.0 s,
    // so it ends in frame 7, at 2.1 s. Counting from 1.2 s would put its end at 2.2 s and need an
    // eighth frame.
    for (const auto& [frame, frames] : cases) {
        tween::Delay(1, [this] { tween::Delay(1, Note("end")); });
        int stepped = 0;
        // The limit of 100 turns a chain that never ends into a failure instead of a hang.
        for (; log.empty() && stepped < 100; ++stepped) Step(frame);
        EXPECT_EQ(stepped, frames) << frame;
        log.clear();
    }
}

TEST_F(TweenTest, ASequenceJoinsTheLastPartAndAppendsAfterTheLongest) {
    // Part a runs from 0.25 to 0.5 s. Joined b starts with it, but its own delay stretches it to 1
    // s, so c and the nested pause wait for b and the whole lasts 1.25 s. Insert places d at 0
    // without moving the end.
    const Tween sequence = tween::Sequence()
                               .AppendPause(0.25f)
                               .Append(tween::Delay(0.25f, Note("a")))
                               .Join(tween::Delay(0.5f, Note("b")).SetDelay(0.25f))
                               .AppendCall(Note("c"))
                               .Insert(0, tween::Delay(0.125f, Note("d")).Repeat(2))
                               .Append(tween::Sequence().AppendPause(0.25f).OnComplete(Note("e")))
                               .OnUpdate(Note("|"))
                               .OnComplete(Note("!"));
    EXPECT_EQ(sequence.duration(), 1.25f);
    Run(2, 0.25f);
    // Each bar closes a frame, after the callbacks of that frame's parts; completion follows the
    // last bar. Although d repeats, it reports once, after both loops.
    EXPECT_EQ(log, "d|a||bc|e|!");
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, ALongFrameAcrossALoopingSequenceSkipsNoCallback) {
    const Tween inner = tween::Sequence().AppendPause(0.025f).AppendCall(Note("b")).Repeat(2);
    tween::Sequence()
        .AppendCall(Note("a"))
        .Append(inner)
        .Append(Linear(0, 1, 0.05f).OnComplete(Note("c")))
        .Repeat(Tween::forever);
    // One loop lasts 0.1 s: two inner loops of 0.025 s and the 0.05 s value tween. 0.28 s is two
    // full loops plus 0.08 s, which passes a and both b and leaves the value tween 0.03 s in, at
    // 0.6.
    Step(0.28f);
    EXPECT_EQ(log, "abbcabbcabb");
    EXPECT_NEAR(value, 0.6f, 1e-4f);
}

TEST_F(TweenTest, ASequenceRewindsItsPartsOrPlaysThemBackwards) {
    // A loop takes five steps. Both parts write the same value, so the 0 that Restart shows at
    // 1.25 s means that rewinding wrote the first part's start last; the second part's start would
    // have left 2.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {0, 1, 2, 4, 0, 0, 1, 2, 4, 6}},
        {LoopType::BackAndForth, {0, 1, 2, 4, 6, 4, 2, 1, 0, 0}}};
    for (const auto& [type, expected] : cases) {
        tween::Sequence()
            .AppendPause(0.25f)
            .Append(Linear(0, 2, 0.5f))
            .Append(Linear(2, 6, 0.5f))
            .Repeat(2, type);
        EXPECT_EQ(Trace(10), expected);
    }
}

TEST_F(TweenTest, KillingByIdSparesOtherIdsAndThePartsOfSequences) {
    // Once appended, the part belongs to its sequence: killing by its id must not tear it out, and
    // IsRunning no longer reports it.
    const Tween part = tween::Delay(0.1f, Note("part ")).SetId(&box);
    tween::Sequence().Append(part);
    tween::Delay(0.1f, Note("free ")).SetId(&box).OnKill(Note("killed "));
    tween::Delay(0.1f, Note("other")).SetId(&log);
    EXPECT_TRUE(tween::IsRunning(&box));

    tween::Kill(&box);
    // The sequence has no id, yet a null id must not match it.
    tween::Kill(nullptr);
    EXPECT_FALSE(tween::IsRunning(&box));
    Run(0.2f);
    EXPECT_EQ(log, "killed part other");
}

TEST_F(TweenTest, AStaleHandleLeavesTheNextTweenInItsSlotAlone) {
    const Tween stale = tween::Delay(0);
    Step();
    const Tween fresh = tween::Delay(1);
    // The stale handle's tween has ended, so these calls must do nothing, even though fresh may
    // now occupy the same slot. Appending an empty handle must be harmless too.
    stale.SetDelay(5).Append(Tween()).Kill();
    EXPECT_TRUE(fresh.isActive());

    Restart();
    fresh.Kill();
    EXPECT_FALSE(fresh.isActive());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    Tween sequence = tween::Sequence().OnComplete(Note("never")).OnKill(Note("k"));
    Tween later;
    // Captures by reference because later is assigned after this callback is made. The callback
    // ends the sequence it is running in, so the second call and the completion must not follow,
    // while the kill callback still does.
    sequence.AppendCall([&] {
        sequence.Kill();
        later.Kill();
        for (int count = 0; count < 100; ++count) tween::Delay(0, [this] { ++value; });
    });
    sequence.AppendCall(Note("never"));
    later = tween::Delay(0, Note("never"));

    Step();
    // Tweens made during a step wait for the next one, even with no delay. Then the hundred
    // increments take value from -1 to 99.
    EXPECT_EQ(value, -1);
    Step();
    EXPECT_EQ(value, 99);
    EXPECT_EQ(log, "k");
}

TEST_F(TweenTest, EndsWithItsTargetOrLinkAlsoInsideASequence) {
    auto model = std::make_unique<Object>();
    tween::Delay(0.5f, Note("never")).SetLink(model.get()).OnKill(Note("model "));
    tween::Sequence()
        .Append(tween::Scale(box.transform(), 2, 0.5f).OnComplete(Note("never")).OnKill(Note("part ")))
        .Append(tween::Move(box.transform(), {1, 1, 1}, 0.25f))
        .OnComplete(Note("done"));
    Step();
    model.reset();
    Destroy(box);
    Run(1);
    // Losing the box kills both parts, but the sequence itself has no target and still completes.
    EXPECT_EQ(log, "model part done");
}

TEST_F(TweenTest, UnloadingTheSceneEndsAllButThoseOfSurvivorsAndFreesWhatTheyHeld) {
    SceneObject& kept = SceneObject::Create("Kept");
    KeepAcrossScenes(kept);
    auto model = std::make_shared<Object>();
    const Ref<Object> watched = model.get();
    // The callback owns the very object the tween is linked to, so the link alone can never end
    // it. The model is freed only if unloading destroys the callback.
    tween::Delay(1, [model] { FAIL(); }).SetLink(model.get());
    model.reset();
    // A tween made by a kill callback during unloading must not slip into the next scene.
    tween::Delay(1, Note("never")).OnKill([this] { tween::Delay(0, Note("never")); });
    tween::Sequence().Append(tween::Move(box.transform(), {1, 0, 0}, 1)).Repeat(Tween::forever);
    tween::Delay(1, Note("linked")).SetLink(kept);
    tween::Sequence().Append(tween::Move(kept.transform(), {1, 0, 0}, 1));
    Step();

    LoadScene("children: []");
    EXPECT_FALSE(watched);
    // The linked delay, the sequence that moves the kept object, and its part, which counts as
    // well.
    EXPECT_EQ(tween::Count(), 3);
    Run(1);
    EXPECT_EQ(log, "linked");
    EXPECT_THAT(kept.transform().position(), IsAt(1, 0, 0));
}

TEST_F(TweenTest, AnExceptionIsReportedAndTheRestGoesOn) {
    // A throwing setter kills its tween, and the report names the linked object. A throwing call
    // inside a sequence does not stop the calls after it.
    tween::Value(0.f, 1, 1, [] { throw std::runtime_error("no value"); })
        .SetLink(box)
        .OnKill(Note("killed "));
    tween::Sequence().AppendCall([] { throw std::runtime_error("no call"); }).AppendCall(Note("next"));
    Step();
    EXPECT_EQ(log, "killed next");
    EXPECT_THAT(TakeReports(),
                ElementsAre(testing::AllOf(HasSubstr("Box"), HasSubstr("no value")), HasSubstr("no call")));
}

TEST_F(TweenTest, JumpsTurnsAndMovesAlongOneAxis) {
    Transform& body = box.transform();
    body.SetWorldAngles({0, 350, 0});
    tween::Jump(body, {4, 2, 0}, 3, 0.5f);
    tween::LocalRotate(body, {0, 10, 0}, 0.5f).SetEase(Ease::Linear);
    Step(0.25f);
    // Halfway, x is 2 and the straight line is at 1; the jump's height of 3 lifts y to 4.
    EXPECT_THAT(body.position(), IsAt(2, 4, 0));
    // From 350 to 10 degrees the short way passes 0. The long way would face backwards here.
    EXPECT_THAT(body.forward(), IsAt(0, 0, 1));
    Step(0.25f);

    tween::TurnToward(body, {9, 50, 0}, 0.25f);
    tween::Move(body, tween::Coordinate::Y, 7, 0.25f);
    tween::LocalMove(body, tween::Coordinate::Z, -1, 0.25f);
    Step(0.25f);
    // The point lies 5 units along x and 48 up, but the turn ignores height.
    EXPECT_THAT(body.forward(), IsAt(1, 0, 0));
    // Two moves share the body, so each may write its own axis alone; x keeps the jump's 4.
    EXPECT_THAT(body.position(), IsAt(4, 7, -1));
}

TEST_F(TweenTest, APunchSwingsOutAndBackAndSettlesWhereItBegan) {
    box.transform().SetLocalScale(2);
    tween::PunchScale(box.transform(), {0.8f, 0, 0}, 1, 2, 0.5f);
    // Out by the full 0.8, back through rest, then 0.1 the other way. The end must equal the
    // starting scale exactly.
    for (const double width : {2.8, 2.0, 1.9, 2.0}) {
        Step(0.25f);
        EXPECT_THAT(box.transform().localScale(), IsAt(width, 2, 2));
    }
    EXPECT_EQ(box.transform().localScale(), Vec3(2));
}

TEST_F(TweenTest, OneFromSceneDataPlaysOnEachEnablingFromWhereItWasPlaced) {
    SceneObject& sign = Spawn(R"(
name: Sign
position: [0, 1, 0]
components:
  TweenStarter: {kind: MoveBy, value: [0, 2, 0], duration: 0.5, ease: InQuad, loops: -1, loopType: BackAndForth}
)");
    sign.FindOwn<TweenStarter>()->onStart.Add(
        [this](Tween started) { log += started.isActive() ? "s" : "?"; });
    for (int round = 0; round < 2; ++round) {
        sign.SetActive(true);
        Run(0.75f, 0.25f);
        // At 0.75 s the second loop is halfway back, where InQuad gives 0.25: 1 + 0.25 * 2 = 1.5.
        // The second round gives the same, so disabling must not leave the sign's start shifted;
        // starting from 1.5 would give 2.
        EXPECT_THAT(sign.transform().position(), IsAt(0, 1.5, 0));
        sign.SetActive(false);
        // The loops are endless, so disabling is what ends the tween.
        EXPECT_EQ(tween::Count(), 0);
    }
    EXPECT_EQ(log, "ss");
}

}  // namespace
}  // namespace engine
