/*
 * Checks how entities are walked to a destination, then how a size module scales a collider and
 * how often a random module succeeds. The movement tests share one `EntitiesMovement` and one
 * `Stroller`, both built in code. `WalkTo` starts a move and logs its callback and events in
 * `heard`, so a test can run some time and compare both the order of events and the place reached.
 */
#include "idle/entities/entities_movement.hpp"
#include "idle/entities/random_module.hpp"
#include "idle/entities/size_modules.hpp"
#include "idle/idle_test.hpp"

namespace idle {
namespace {

// Moves its own transform. `config` is open for a test to replace before the walk starts, and
// `held` is the entity's own blocker beside the one of the movement.
struct Stroller : Component, IMoveEntity {
    Transform& moveTarget() const override { return transform(); }
    Blocker& blocker() override { return held; }
    EntityMovementConfig movementConfig() const override { return config; }

    EntityMovementConfig config{.speed = 2, .angularSpeed = 10, .reachDistance = 0.1f};
    Blocker held;
};

class EntitiesMovementTest : public IdleTest {
protected:
    // The handlers are attached after `Move` has returned, so the log is complete only because a
    // move does not end inside that call.
    std::shared_ptr<MoveModel> WalkTo(Vec3 destination) {
        auto model = movement.Move(stroller, destination, [this] { heard.push_back("callback"); });
        model->onReachDestination.On([this] { heard.push_back("reach"); });
        model->onStop.On([this] { heard.push_back("stop"); });
        model->onEnd.On([this] { heard.push_back("end"); });
        return model;
    }

    EntitiesMovement& movement = SceneObject::Create("Movement").AddComponent<EntitiesMovement>();
    Stroller& stroller = SceneObject::Create("Stroller").AddComponent<Stroller>();
    std::vector<std::string> heard;
};

TEST_F(EntitiesMovementTest, WalksAtTheModifiedSpeedAndFacesItsWay) {
    movement.speed.AddModifier(this, FloatModifier(1.75f, NumericAction::Multiply));
    const auto model = WalkTo({10, 0, 0});
    // The speed is 2 * 1.75 = 3.5, and 9.9 of the 10 units bring the stroller within reach. That
    // takes 2.83 seconds: 2.8 are too few, 2.9 enough.
    Run(2.8f);
    EXPECT_FALSE(model->ended());
    Run(0.1f);
    EXPECT_TRUE(model->reached());
    EXPECT_THAT(heard, ElementsAre("callback", "reach", "end"));
    EXPECT_THAT(PositionOf("Stroller"), IsNear({10, 0, 0}, 0.1f));
    EXPECT_THAT(stroller.transform().forward(), IsNear(Axis::right));
}

TEST_F(EntitiesMovementTest, ALongStepEndsOnTheDestination) {
    // A step of 1/15 second covers 3.33 units and the way is 7.83 long, so the third step would
    // overshoot. With a reach of 0 the walk has to be cut off exactly at the destination.
    stroller.config = {.speed = 50, .reachDistance = 0};
    const auto model = WalkTo({3.3f, 0, 7.1f});
    Run(1, 1.0f / 15);
    EXPECT_TRUE(model->reached());
    EXPECT_THAT(PositionOf("Stroller"), IsNear({3.3f, 0, 7.1f}));
}

TEST_F(EntitiesMovementTest, AWalkEndsInTheFrameOfItsLastStep) {
    stroller.config = {.speed = 2, .reachDistance = 0.01f};
    const auto model = WalkTo({1, 0, 0});
    // Each frame covers 0.2 units: four lead to 0.8, and the fifth both arrives and reports it.
    Run(0.4f, 0.1f);
    EXPECT_FALSE(model->ended());
    Step(0.1f);
    EXPECT_TRUE(model->reached());
    EXPECT_THAT(heard, ElementsAre("callback", "reach", "end"));
}

TEST_F(EntitiesMovementTest, ADestinationWithinReachIsReachedNextFrameWithoutMoving) {
    const auto model = WalkTo({0.05f, 0, 0});
    // Arrival waits for the next frame even at 0.05 units, which leaves the caller time to
    // subscribe.
    EXPECT_FALSE(model->ended());
    Step();
    EXPECT_TRUE(model->reached());
    EXPECT_EQ(PositionOf("Stroller"), Vec3{});
}

TEST_F(EntitiesMovementTest, EitherBlockerHaltsTheWalk) {
    WalkTo({10, 0, 0});
    // `walked` carries the expected x through both rounds: it stays put during the blocked second
    // and grows by 2 in the free one, to 2 and then 4.
    for (float walked = 0; Blocker * blocker : {&movement.moveBlocker, &stroller.held}) {
        blocker->Add(this);
        Run(1);
        EXPECT_NEAR(PositionOf("Stroller").x, walked, 0.001f);
        blocker->Remove(this);
        Run(1);
        EXPECT_NEAR(PositionOf("Stroller").x, walked += 2, 0.001f);
    }
}

TEST_F(EntitiesMovementTest, ANewMoveStopsTheOldAndStartsFromWhereItIs) {
    WalkTo({10, 0, 0});
    Run(1);
    WalkTo({2, 0, 2});
    Run(10);
    // The first "stop" and "end" belong to the old walk, whose callback is not called. The new one
    // starts at about x = 2. The tolerance below is the reach of 0.1 and a little slack.
    EXPECT_THAT(heard, ElementsAre("stop", "end", "callback", "reach", "end"));
    EXPECT_THAT(PositionOf("Stroller"), IsNear({2, 0, 2}, 0.11f));
}

TEST_F(EntitiesMovementTest, TheNextMoveMayStartFromTheArrival) {
    // This first move has no logging handlers, so `heard` holds just the second walk. It also
    // shows that finishing the first move does not stop the one begun in its callback.
    movement.Move(stroller, {1, 0, 0}, [&] { WalkTo({1, 0, 1}); });
    Run(2);
    EXPECT_THAT(heard, ElementsAre("callback", "reach", "end"));
    EXPECT_THAT(PositionOf("Stroller"), IsNear({1, 0, 1}, 0.11f));
}

TEST_F(EntitiesMovementTest, AMoveStopsWhenItsEntityIsDestroyed) {
    WalkTo({10, 0, 0});
    Destroy(stroller.sceneObject());
    Run(0.1f);
    EXPECT_THAT(heard, ElementsAre("stop", "end"));
}

TEST_F(EntitiesMovementTest, AMoveEndsSilentlyWithItsSceneAndLeavesNoCycle) {
    const std::weak_ptr<MoveModel> model = WalkTo({10, 0, 0});
    // The handler holds the model that holds the handler, a cycle that would keep it alive forever
    // unless the handlers are dropped with the scene.
    model.lock()->onEnd.On([itself = model.lock()] {});
    LoadScene("children: []");
    Run(0.1f);
    EXPECT_TRUE(model.expired());
    EXPECT_THAT(heard, ElementsAre());
}

struct Bulk : CapsuleColliderSizeModule {
    CapsuleCollider& targetCollider() const override { return *FindOwn<CapsuleCollider>(); }
};

TEST_F(IdleTest, ASizeModuleScalesItsColliderWhileEnabled) {
    Register<Bulk>();
    Spawn("{name: Giant, components: {CapsuleCollider: {radius: 0.5, height: 2}, Bulk: {}}}");
    auto& bulk = Get<Bulk>("Giant");
    bulk.size.AddModifier(this, FloatModifier(1.5f, NumericAction::Multiply));
    // A radius of 0.5 and a height of 2 give bounds of 1 x 2 x 1, here times 1.5. Removing the
    // modifier while the module is disabled changes nothing until it is enabled again.
    EXPECT_THAT(bulk.col().bounds().size, IsNear({1.5f, 3, 1.5f}));
    bulk.SetEnabled(false);
    bulk.size.RemoveModifier(this);
    EXPECT_THAT(bulk.col().bounds().size, IsNear({1.5f, 3, 1.5f}));
    bulk.SetEnabled(true);
    EXPECT_THAT(bulk.col().bounds().size, IsNear({1, 2, 1}));
}

TEST_F(IdleTest, ARandomModuleSucceedsByItsChance) {
    const auto successes = [](float chance) {
        const RandomModule module(chance);
        return std::ranges::count_if(std::views::iota(0, 2000), [&](int) { return module.Try(); });
    };
    EXPECT_EQ(successes(0), 0);
    // The counts fit a chance out of 99, not 100: 2000 * 25 / 99 = 505, and 99 always succeeds.
    // The tolerance of 60 is about three standard deviations.
    EXPECT_NEAR(successes(25), 505, 60);
    EXPECT_EQ(successes(99), 2000);
}

}  // namespace
}  // namespace idle
