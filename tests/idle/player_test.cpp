/*
 * Drives a player object with simulated keys and a touch stick and checks how it walks, turns,
 * brakes and feeds its animator. Input goes through the handler to the walker controller and on to
 * the rigid body, while a child model turns and two appliers write the Speed and Turn parameters.
 * Each test starts from the same freshly loaded scene, gives input, lets time run and then reads
 * the result. Keys, stick and blocker keep their state between stages, so the order of pressing,
 * running and releasing matters.
 */
#include "engine/animation/animator.hpp"
#include "idle/idle_test.hpp"
#include "idle/player/animation_control.hpp"
#include "idle/player/trask_movement.hpp"

namespace idle {
namespace {

// The controller gets no _speed here, and the tests count on 4 units per second. _maxSpeed is 4
// too, so the Speed parameter reads 1 at a full walk and 0.5 at half a tilt.
constexpr auto playerScene = R"(
children:
  - {name: Camera, position: [0, 12, -10], rotation: [50, 0, 0], components: {Camera: {}}}
  - name: Canvas
    components: {Canvas: {}}
    children:
      - name: Stick
        components:
          RectTransform: {anchor: Stretch}
          Image: {color: "#00000000"}
          Joystick: {radius: 120}
          StickOrKeysInputHandler: {_dynamicJoystick: ., _raycastTargetImage: ., _sensitivity: 0.1}
          InputSystem: {_handler: ., _users: [Player]}
  - name: Player
    layer: Player
    components:
      RigidBody: {constraints: [PositionY, Rotation]}
      CapsuleCollider:
      Mover: {_rigidbody: ., colliderHeight: 1.4, colliderThickness: 0.6, stepHeightRatio: 0.1, colliderOffset: [0, 0.5, 0]}
      SimpleWalkerController: {_friction: 10, _brakeSpeed: 20}
      TraskMovement: {_configuration: {angularSpeed: 14}, _mover: ., _controller: ., _rotateModel: .}
      TraskRotateModel: {_movement: ., _rotateModel: ./Model}
      AnimationControl:
        {_movement: ., _maxSpeed: 4, _angrularRatioLerpSpeed: 10, _horizontalSpeedAnimation: ./Speed, _angularSpeedAnimation: ./Turn}
      AnimatorLinker:
    children:
      - {name: Speed, components: {AnimationApplier: {_animation: Speed, _getLinkerFromParent: true}}}
      - {name: Turn, components: {AnimationApplier: {_animation: Turn, _getLinkerFromParent: true}}}
      - name: Model
        components:
          Animator: {graph: {parameters: {Speed: 0, Turn: 0}, layers: [{states: {Still: null}}]}}
)";

class PlayerTest : public IdleTest {
protected:
    PlayerTest() {
        // The layer list is written before the scene, whose Player object names that layer.
        WriteAsset("Settings/Layers", "[Player]");
        LoadScene(playerScene);
        Step();
    }

    TraskMovement& player() const { return Get<TraskMovement>("Player"); }
    Vec3 velocity() const { return player().mover().rig().velocity(); }
    Vec3 facing() const { return TransformAt("Player/Model").forward(); }
    float Parameter(std::string_view name) const { return Get<Animator>("Player/Model").GetFloat(name); }
    /// 60 pixels are a full tilt.
    void PullStick(Vec2 pixels) { hand.Pull({270, 300}, Vec2(270, 300) + pixels, 2); }
};

TEST_F(PlayerTest, WalksAndFacesWhereTheKeysPoint) {
    const std::pair<std::vector<Key>, Vec3> cases[] = {
        {{Key::W}, {0, 0, 1}}, {{Key::Left}, {-1, 0, 0}}, {{Key::S, Key::Right}, {0.7071f, 0, -0.7071f}}};
    for (const auto& [keys, direction] : cases) {
        for (const Key key : keys) hand.SetKey(key, true);
        // These 1.5 seconds let speed and turn settle, so the next second covers a full 4 units. S
        // with Right has a direction of length 1, which gives about 2.83 on x and -2.83 on z
        // instead of 4 on both.
        Run(1.5f);
        const Vec3 start = PositionOf("Player");
        Run(1);
        EXPECT_THAT(PositionOf("Player") - start, IsNear(direction * 4.0f, 0.01f));
        EXPECT_THAT(facing(), IsNear(direction, 0.01f));
        EXPECT_NEAR(Parameter("Speed"), 1, 0.01f);
        EXPECT_TRUE(player().isMoving());

        for (const Key key : keys) hand.SetKey(key, false);
        Run(1);
        EXPECT_NEAR(player().actualSpeed(), 0, 0.01f);
        EXPECT_NEAR(Parameter("Speed"), 0, 0.01f);
        EXPECT_FALSE(player().isMoving());
    }
}

TEST_F(PlayerTest, FollowsTheStickWhileItIsPushedAndTheKeysOtherwise) {
    hand.SetKey(Key::Up, true);
    // 30 of 60 pixels are half a tilt, hence 2 of 4 units per second. Up stays held all the while
    // and counts again once the stick is released.
    PullStick({30, 0});
    Run(1);
    EXPECT_THAT(velocity(), IsNear({2, 0, 0}, 0.01f));
    EXPECT_NEAR(Parameter("Speed"), 0.5f, 0.01f);
    hand.Release();
    Run(1);
    EXPECT_THAT(velocity(), IsNear({0, 0, 4}, 0.01f));
}

TEST_F(PlayerTest, SpeedsUpBrakesAndKeepsToItsLimit) {
    // The base speed of 4 times 3 would be 12, yet the walker settles at 10. One step gains 2 and
    // one braking step loses 4, the same ratio as _friction 10 to _brakeSpeed 20.
    player().speed().AddModifier(this, FloatModifier(3, NumericAction::Multiply));
    player().controller().EnterInput({1, 0});
    Step(0.02f);
    EXPECT_NEAR(player().actualSpeed(), 2, 0.001f);
    Run(2);
    EXPECT_NEAR(player().actualSpeed(), 10, 0.001f);
    player().controller().EnterInput({});
    Step(0.02f);
    EXPECT_NEAR(player().actualSpeed(), 6, 0.001f);
}

TEST_F(PlayerTest, AMomentumRunsDownAtTheFrictionAndALandingCarriesIt) {
    SimpleWalkerController& walker = player().controller();
    std::vector<Vec3> landings;
    walker.OnLand.Add([&](Vec3 momentum) { landings.push_back(momentum); });
    // Each HandleMomentum call takes off 0.2: 0.5 falls to 0.3, which the landing reports, then to
    // 0.1, then to zero without overshooting into the negative.
    walker.momentum = {0, 0, 0.5f};
    walker.HandleMomentum();
    EXPECT_THAT(walker.momentum, IsNear({0, 0, 0.3f}, 0.0001f));
    walker.OnGroundContactRegained();
    walker.HandleMomentum();
    walker.HandleMomentum();
    EXPECT_EQ(walker.momentum, Vec3());
    EXPECT_THAT(landings, ElementsAre(IsNear({0, 0, 0.3f}, 0.0001f)));
    EXPECT_EQ(velocity(), Vec3());
}

TEST_F(PlayerTest, WalksRelativeToTheCamera) {
    // With the camera turned 90 degrees, pushing the stick up means world +x.
    TransformAt("Camera").SetWorldAngles({50, 90, 0});
    PullStick({0, 100});
    Run(1);
    EXPECT_THAT(velocity(), IsNear({4, 0, 0}, 0.01f));
}

TEST_F(PlayerTest, TheAnimatorHearsOfTurnsAndOverrides) {
    // The order matters: the first pass leaves the model facing right, so pushing up in the second
    // is a turn to the left and Turn goes negative.
    for (const float side : {1.0f, -1.0f}) {
        PullStick(side > 0 ? Vec2(100, 0) : Vec2(0, 100));
        Run(0.1f);
        EXPECT_GT(Parameter("Turn") * side, 0.5f);
        Run(1);
        EXPECT_NEAR(Parameter("Turn"), 0, 0.01f);
        hand.Release();
    }
    Get<AnimationControl>("Player").EnableOverride(0.25f);
    Step();
    EXPECT_EQ(Parameter("Speed"), 0.25f);
}

TEST_F(PlayerTest, NeitherMovesNorTurnsWhileBlocked) {
    PullStick({0, 100});
    Run(0.5f);
    player().blocker.Add(this);
    // This short run lets the walker come to rest before its place is recorded.
    Run(0.05f);
    const Vec3 frozenAt = PositionOf("Player");
    hand.MoveTo({500, 340});
    Run(1);
    EXPECT_EQ(PositionOf("Player"), frozenAt);
    EXPECT_THAT(facing(), IsNear(Axis::forward));

    player().blocker.Remove(this);
    Run(0.1f);
    EXPECT_GT(PositionOf("Player").x, 0.2f);
    // Blocking and unblocking must leave the scene's own PositionY constraint in place.
    EXPECT_TRUE(player().mover().rig().constraints.position.y);
}

TEST_F(PlayerTest, StopsWhenItsHandlerIsDisabledOrTakenAway) {
    // A press made while the handler is disabled isn't picked up on enabling; only a new press
    // after a release moves the player.
    player().DisableHandle(this);
    PullStick({100, 0});
    player().EnableHandle(this);
    Run(0.5f);
    EXPECT_EQ(PositionOf("Player"), Vec3{}) << "that press passed the stick by";

    hand.Release();
    PullStick({100, 0});
    Run(0.5f);
    EXPECT_GT(PositionOf("Player").x, 1);
    player().ResetHandler();
    Run(1);
    EXPECT_NEAR(player().actualSpeed(), 0, 0.01f);
}

TEST_F(PlayerTest, SlidesAlongACounterAndStepsOutOfOneThatAppears) {
    // The counter's near face is at z = 1 and half the collider's thickness is 0.3, so the player
    // stops at z = 0.7 and keeps the sideways part, 4 * 0.7071 = 2.83.
    Box({0, 0.5f, 1.5f}, {30, 1, 1});
    PullStick({100, 100});
    Run(2);
    EXPECT_THAT(velocity(), IsNear({2.83f, 0, 0}, 0.02f));
    EXPECT_NEAR(PositionOf("Player").z, 0.7f, 0.01f);
    hand.Release();
    Run(1);

    const Vec3 stood = PositionOf("Player");
    // The new box reaches from stood.x - 0.8 to stood.x + 1.2. With the first counter closing off
    // +z, the player comes out on the left, at -0.8 - 0.3 = -1.1.
    Box({stood.x + 0.2f, 0.5f, 0}, {2, 1, 2});
    Run(1);
    EXPECT_THAT(PositionOf("Player"), IsNear({stood.x - 1.1f, 0, 0.7f}, 0.03f));
}

}  // namespace
}  // namespace idle
