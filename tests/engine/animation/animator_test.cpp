/*
 * Plays small clips on a two-bone hero and compares the bones with values worked out by hand. A
 * test writes a graph of parameters, layers, states and transitions as an asset, spawns the hero
 * with it and advances time in fixed steps. Clip values build on the rest pose, so the Body's
 * height of 5 and scale of 2 are part of the expected numbers. The last test feeds in graphs with
 * mistakes and checks the messages.
 */
#include "engine/animation/animator.hpp"

#include "engine/runtime/report.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"

namespace engine {
namespace {

using support::IsAt;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() {
        // Body and Arm share one set of keys through the YAML anchor; the Arm runs it twice per
        // loop, shifted by half a cycle. The hero has no Tail, which is allowed because that track
        // is optional.
        WriteAsset("clips", R"(
Still: {}
Walk:
  travel: [0, 0, 2]
  bones:
    Body: {position: &bob [[0, 0, 0], [0, 1, 0]]}
    Arm: {position: *bob, cycles: 2, lag: 0.5}
    Tail: {rotation: [0, 9, 0], optional: true}
Spin: {bones: {Body: {rotation: {0: 0, 1: [0, 360, 0]}}}}
Reach: {bones: {Arm: {position: [0, 0, 4]}}}
Swell: {duration: 0.5, loop: false, bones: {Body: {scale: {0: 1, 1: 3}}}}
)");
    }

    Animator& Make(const std::string& graph) {
        // A new asset name for each graph lets one test make several animators without overwriting
        // an earlier graph.
        WriteAsset("graph" + std::to_string(++_graphs), graph);
        SceneObject& hero = Spawn(R"(
name: Hero
children:
  - {name: Body, position: [0, 5, 0], scale: 2, children: [{name: Arm}]}
components:
  Animator: {graph: graph)" + std::to_string(_graphs) +
                                  "}");
        Animator& animator = *hero.FindOwn<Animator>();
        body = animator.GetBone("Body");
        arm = animator.GetBone("Arm");
        return animator;
    }

    Ref<Transform> body;
    Ref<Transform> arm;

private:
    int _graphs = 0;
};

TEST_F(AnimatorTest, LoopsSmoothlyAboutTheRestPoseAndLeavesUnkeyedChannelsAlone) {
    Make("layers: [{states: {Walk: {clip: clips#Walk}}}]");
    // Walk has no scale keys, so a scale set from outside must survive the animation.
    body->SetLocalScale(7);
    // After 0.125 seconds the Body is a quarter of the way to its upper key, and smoothing gives
    // 3/16 - 2/64 = 0.15625 above its rest height of 5. The Arm has done a quarter of its shorter
    // cycle and, with its lag, stands at 0.5. The ninth value repeats the first after the loop.
    const std::pair<double, double> heights[] = {{5.15625, 0.5}, {5.5, 0},       {5.84375, 0.5},
                                                 {6, 1},         {5.84375, 0.5}, {5.5, 0},
                                                 {5.15625, 0.5}, {5, 1},         {5.15625, 0.5}};
    for (const auto& [bodyHeight, armHeight] : heights) {
        Step(0.125f);
        EXPECT_NEAR(body->localPosition().y, bodyHeight, 0.005);
        EXPECT_NEAR(arm->localPosition().y, armHeight, 0.005);
    }
    EXPECT_EQ(body->localScale(), Vec3(7));
}

TEST_F(AnimatorTest, TurnsAWheelAtAnEvenPaceThroughTheSeam) {
    Make("layers: [{states: {Spin: {clip: clips#Spin}}}]");
    // Each step of 0.3 seconds turns 108 degrees. The fourth reaches 432, which is 72 after a full
    // turn, so the pace does not change at the seam.
    for (const float angle : {108, 216, 324, 72}) {
        Step(0.3f);
        EXPECT_NEAR(Heading(body->forward()), angle, 0.1f);
    }
}

TEST_F(AnimatorTest, BlendsByAParameterAndTravelsOnlyUnderRootMotion) {
    Animator& animator = Make(R"(
parameters: {Speed: 0}
layers: [{states: {Move: {blend: Speed, clips: {0: clips#Still, 2: clips#Walk}}}}]
)");
    animator.SetFloat("Speed", 0.5f);
    Run(0.5f, 0.25f);
    // A Speed of 0.5 lies a quarter of the way from the clip at 0 to the one at 2, so the Body
    // rises by a quarter of Walk's peak of 1.
    EXPECT_THAT(body->localPosition(), IsAt(0, 5.25, 0));
    EXPECT_THAT(animator.transform().position(), IsAt(0, 0, 0));

    // 9 is beyond the last clip, so Walk plays in full. One more loop then moves the object by the
    // clip's travel of 2.
    animator.SetFloat("Speed", 9);
    animator.usesRootMotion = true;
    Run(1, 0.25f);
    EXPECT_THAT(body->localPosition(), IsAt(0, 6, 0));
    EXPECT_THAT(animator.transform().position(), IsAt(0, 0, 2));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionsPlaysOnceAndIsUsedUp) {
    Animator& animator = Make(R"(
parameters: {Swell: trigger, Mood: 0}
layers:
  - states: {Rest: null, Swell: {clip: clips#Swell}}
    transitions: [{to: Swell, when: [Swell, Mood == 2], fade: 0}, {from: Swell, to: Rest, fade: 0.5}]
)");
    animator.SetTrigger("Swell");
    Step();
    // The trigger is set, but Mood is still 0, so the transition waits and the trigger is kept.
    EXPECT_EQ(animator.stateName(), "Rest");

    for (int round = 0; round < 2; ++round) {
        animator.SetInteger("Mood", 2);
        // The rest scale of 2 is multiplied by the clip: 4 halfway and 6 at the end. The fade of
        // 0.5 seconds then passes 4 and returns to 2. The last 2 shows that the state is not
        // entered again, although Mood is still 2, because the trigger is used up.
        for (const float size : {4, 6, 4, 2, 2}) {
            Step(0.25f);
            EXPECT_NEAR(body->localScale().x, size, 1e-3f);
        }
        animator.SetTrigger("Swell");
    }
}

TEST_F(AnimatorTest, ALayerReplacesOrAddsToOnlyTheBonesItKeysUntilDisabled) {
    for (const bool additive : {false, true}) {
        Animator& animator = Make(std::string(R"(
parameters: {Carrying: false}
layers:
  - states: {Walk: {clip: clips#Walk}}
  - states: {Free: null, Carry: {clip: clips#Reach}}
    transitions: [{to: Carry, when: Carrying, fade: 1}, {to: Free, when: not Carrying}]
    additive: )") + (additive ? "true" : "false"));
        animator.SetBool("Carrying", true);
        Run(0.5f, 0.25f);
        EXPECT_THAT(body->localPosition(), IsAt(0, 6, 0));
        // Half of the fade of 1 second has passed. Replacing goes halfway from the base height of
        // 1 and depth of 0 to the clip's 0 and 4, giving 0.5 and 2. Adding keeps the height of 1
        // and puts half of the 4 on top.
        EXPECT_THAT(arm->localPosition(), IsAt(0, additive ? 1 : 0.5, 2));

        // Disabling returns the bones to the rest pose and puts parameters and states back to
        // their start.
        animator.SetEnabled(false);
        EXPECT_THAT(arm->localPosition(), IsAt(0, 0, 0));
        EXPECT_FALSE(animator.GetBool("Carrying"));
        EXPECT_EQ(animator.stateName(1), "Free");
    }
}

TEST_F(AnimatorTest, NamesWhatIsMisspelt) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{states: {A: null}, transitions: [{to: B}]}]", ":1: to: this layer has no state \"B\""},
        {"layers: [{states: {A: null}, transitions: [{to: A, when: Go}]}]", "no parameter \"Go\""},
        {"layers: [{states: {A: null}, transitions: [{to: A, when: Go >= 1}]}]", "expected a condition"},
        {"layers: [{states: {A: {clip: clips#Walk, sped: 2}}}]", "sped: expected one of"},
        {"layers: [{states: {A: {clip: {bones: {Arm: {scale: {0: 1, 2: 1}}}}}}}]",
         "keys must lie from 0 to 1"}};
    for (const auto& broken : cases)
        EXPECT_THAT([&] { Make(broken.first); }, ThrowsMessage<DataError>(HasSubstr(broken.second)));

    // An unknown bone is reported but does not stop the animator from being made, unlike the
    // mistakes above, which throw. The Step at the end shows that it still runs.
    Animator& animator = Make("layers: [{states: {A: {clip: {bones: {Wing: {scale: 2}}}}}}]");
    EXPECT_THAT(TakeReports(), testing::ElementsAre(HasSubstr("no bone \"Wing\"")));
    EXPECT_THAT([&] { animator.SetFloat("Sped", 1); }, ThrowsMessage<std::exception>(HasSubstr("\"Sped\"")));
    Step();
}

}  // namespace
}  // namespace engine
