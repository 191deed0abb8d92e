/*
 * Tests input handlers and what they drive: a character controller and its animation. A `Lever`
 * stands in for a device, `Push` sets its input and runs frames, and the fixture logs each event
 * as one character in `heard`. Tests that need a character get one from `SpawnHero`, already tied
 * to the same lever.
 */
#include "engine/animation/animator.hpp"
#include "idle/idle_test.hpp"
#include "idle/input/input_handler.hpp"
#include "idle/movement/character_controller_movement.hpp"
#include "idle/movement/movement_animation_module.hpp"

namespace idle {
namespace {

struct Lever : InputHandler {
    Vec3 GetInput() const override { return input; }
    Vec3 input;
};

class InputHandlerTest : public IdleTest {
protected:
    // `Lever` has to be registered before `Spawn` can create it by name. In `heard`, "(" is a
    // start, "-" a move and ")" a stop.
    InputHandlerTest() {
        Register<Lever>();
        lever = Spawn("{name: Lever, components: {Lever: {_sensitivity: 0.2}}}").FindOwn<Lever>();
        lever->OnStartMove.Add([this] { heard += "("; });
        lever->OnStopMove.Add([this] { heard += ")"; });
        lever->OnMove.Add([this](Vec3 input) {
            heard += "-";
            lastMove = input;
        });
    }

    // The input stays set afterwards, so any later frame repeats it until the next `Push`.
    void Push(Vec3 input, int frames = 1) {
        lever->input = input;
        while (frames-- > 0) Step();
    }

    /// On a floor, seen by a camera that looks along x.
    CharacterControllerMovement& SpawnHero() {
        // The floor's top lies at y = 0. The camera is turned 90 degrees, so a push along z
        // becomes a walk along x.
        Box({0, -0.5f, 0}, {50, 1, 50});
        Spawn("{rotation: [40, 90, 0], components: {Camera: {}}}");
        Spawn(R"(
            name: Hero
            position: [0, 1.5, 0]
            components:
              CharacterController:
              CharacterControllerMovement:
                {_characterController: ., _rotationModel: Model, _speed: 2, _angularSpeed: 15, _forceSpeed: 5}
              MovementAnimationModule: {_animationApplier: Model, _characterMovement: ., _maxSpeed: 4}
            children:
              - name: Model
                components:
                  Animator: {graph: {parameters: {Speed: 0}, layers: [{states: {Still: null}}]}}
                  AnimatorLinker:
                  AnimationApplier: {_animation: Speed, _linker: .})");
        Get<CharacterControllerMovement>("Hero").SetHandler(*lever);
        Step();
        return Get<CharacterControllerMovement>("Hero");
    }

    Ref<Lever> lever;
    std::string heard;
    Vec3 lastMove;
};

TEST_F(InputHandlerTest, StartsMovesAndStopsOutsideTheDeadZone) {
    // As vectors both pushes are shorter than the sensitivity of 0.2, at 0.11 and 0.18. Their
    // components add up to 0.15 and 0.25, though, and just the second push is heard.
    Push({0.1f, 0, 0.05f}, 2);
    Push({0.15f, 0, 0.1f}, 3);
    Push({}, 2);
    EXPECT_EQ(heard, "(---)");
    EXPECT_EQ(lastMove, Vec3(0.15f, 0, 0.1f));
}

TEST_F(InputHandlerTest, MaximizingFillsTheStrongerAxis) {
    lever->EnableMaximization();
    // Dividing by the stronger axis turns 0.5 and 0.25 into 1 and 0.5. In the second case the weak
    // 0.1 comes out as 0, not as 0.17.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0.5f, 0, 0.25f}, {1, 0, 0.5f}}, {{0.1f, 0, -0.6f}, {0, 0, -1}}, {{0.4f, 0, 0.4f}, {1, 0, 1}}};
    for (const auto& [input, move] : cases) {
        Push(input);
        EXPECT_THAT(lastMove, IsNear(move));
    }
}

TEST_F(InputHandlerTest, IsSilentUntilEverySenderHasEnabledIt) {
    // Senders are told apart by address, so the equal values don't matter.
    const int first = 0, second = 0, stranger = 0;
    Push({1, 0, 0});
    // `second` disables twice but enables once, and that is enough: a sender counts once. Enabling
    // by `stranger`, who blocked nothing, does not lift the block of `first`.
    for (const int* sender : {&first, &second, &second}) lever->DisableHandle(sender);
    for (const int* sender : {&second, &stranger}) lever->EnableHandle(sender);
    Push({}, 3);
    EXPECT_EQ(heard, "(-");
    EXPECT_EQ(lever->onBlockHandle.dispatchCount(), 3);
    // The lever was released while blocked, so the stop comes only now.
    lever->EnableHandle(&first);
    Step();
    EXPECT_EQ(heard, "(-)");
}

TEST_F(InputHandlerTest, TheKeyboardCanBeInvertedAndSwapped) {
    const auto keys = Spawn("components: {KeyboardInputHandler: {_inverse: true, _inverseAxis: true}}")
                          .FindOwn<InputHandler>();
    hand.SetKey(Key::D, true);
    Run(1);
    EXPECT_THAT(keys->GetInput(), IsNear({0, 0, -1}));
}

TEST_F(InputHandlerTest, AControllerMovementFallsWalksAwayFromTheCameraAndCanBeShoved) {
    auto& hero = SpawnHero();
    // 60 frames at speed 2 cover 2 units, while the hero drops from 1.5 to stand at y = 1.
    Push({0, 0, 1}, 60);
    EXPECT_THAT(PositionOf("Hero"), IsNear({2, 1, 0}, 0.02f));
    EXPECT_THAT(hero.rotateModel().forward(), IsNear(Axis::right));
    EXPECT_TRUE(hero.isMoving());

    Push({}, 3);
    EXPECT_FALSE(hero.isMoving());
    EXPECT_EQ(hero.onStopMove.dispatchCount(), 1);
    hero.AddForce({0, 0, 5});
    Run(3);
    EXPECT_THAT(PositionOf("Hero"), IsNear({2, 1, 1}, 0.02f));

    // Neither push may move the hero: the first meets the blocker, the second comes after the
    // handler is gone.
    hero.blocker.Add(this);
    Push({0, 0, 1}, 10);
    hero.blocker.Remove(this);
    hero.ResetHandler();
    Push({0, 0, 1}, 10);
    EXPECT_NEAR(PositionOf("Hero").x, 2, 0.02f);
}

TEST_F(InputHandlerTest, TheAnimationModuleShowsThePushBetweenItsBounds) {
    auto& hero = SpawnHero();
    const auto ratio = [&] { return Get<Animator>("Hero/Model").GetFloat("Speed"); };
    // The first push is 0.149 long and raised to 0.16, 0.3 is shown as it is, and 1 is held at
    // 0.5, the ratio of `_speed` 2 to `_maxSpeed` 4. No push gives 0, not the lower bound.
    const std::pair<Vec3, float> cases[] = {
        {{0.11f, 0, 0.1f}, 0.16f}, {{}, 0}, {{0.3f, 0, 0}, 0.3f}, {{1, 0, 0}, 0.5f}};
    for (const auto& [input, expected] : cases) {
        Push(input);
        EXPECT_FLOAT_EQ(ratio(), expected);
    }
    hero.DisableHandle(this);
    // No frame runs in between: disabling must clear the animation at once.
    EXPECT_EQ(ratio(), 0);
    hero.EnableHandle(this);
    Step();
    Get<MovementAnimationModule>("Hero").SetEnabled(false);
    Step();
    EXPECT_EQ(ratio(), 0);
}

}  // namespace
}  // namespace idle
