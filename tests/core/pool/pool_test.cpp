/*
 * Checks when pool items are made, bound, woken, lent and taken back. The scene gives a Thrower a
 * pool of two balls that is filled at first use, with Balls as the parent and a palette to be
 * injected from the scene's modules. Items log whether they are awake when lent or returned, so
 * the tests can compare the order of activation and callbacks. Returned items queue up and the
 * longest idle goes out first; new ones are made when none is left.
 */
#include "core/pool/pool.hpp"

#include "core/core_test.hpp"

namespace core {
namespace {

using testing::AnyOf, testing::ElementsAre, testing::HasSubstr, testing::Not, testing::ThrowsMessage;

struct Palette : Component, ISceneModule {};

struct Ball : Component, IPoolItem<Ball>, IOnPoolGet, IOnPoolReturn {
    static void Describe(Class<Ball>& type) { type.Bind(&Ball::palette); }

    // Records whether the palette was already filled at the moment the ball woke, which cannot be
    // told afterwards.
    void Created() override { boundWhenWoken = static_cast<bool>(palette); }
    void OnGet() override { Journal::Write(isWorking() ? "got awake" : "got asleep"); }
    void OnReturn() override { Journal::Write(isWorking() ? "back awake" : "back asleep"); }

    Ref<Palette> palette;
    bool boundWhenWoken = false;
};

struct Thrower : Component {
    static void Describe(Class<Thrower>& type) { type.Field("balls", &Thrower::balls); }

    MonoPool<Ball> balls;
};

struct BallRack : PoolComponent<Ball> {
    // Must look at inactive objects too, as the pool switches its template off.
    Ref<Ball> GetTemplate() override { return FindBelow<Ball>(Inactive::Include); }
    int GetStartSize() const override { return 2; }
    using PoolComponent::Get;
};

class Pools : public CoreTest {
protected:
    Pools() {
        Register<Palette, Ball, Thrower, BallRack>();
        // The template's own position is unlike any expected below, so a ball that kept it would
        // show up.
        WriteAsset("templates/ball", "{name: Ball, position: [1, 2, 3], components: {Ball: }}");
        LoadScene(R"(
children:
  - {name: Modules, components: {SceneModulesContainer: , Palette: }}
  - name: Thrower
    position: [5, 0, 0]
    components:
      Thrower: {balls: {_template: templates/ball, _parent: ./Balls, _startSize: 2, _inject: true}}
    children: [{name: Balls}]
)");
    }

    MonoPool<Ball>& balls() { return Get<Thrower>("Thrower").balls; }
    auto BallCount() { return At("Thrower/Balls").children().size(); }
};

TEST_F(Pools, FillAtFirstUseGrowOnDemandAndShowEveryItemToTheirCallback) {
    int spawned = 0;
    // Counts a ball only if its palette is filled and its pool is not yet set. The total of 3 at
    // the end proves that the callback comes after binding and before the pool is assigned.
    balls().OnSpawn([&](Ball& ball) { spawned += ball.palette && !ball.pool; });
    // Loading the scene makes no balls; the first Get makes both.
    EXPECT_EQ(BallCount(), 0);

    const Ref<Ball> first = balls().Get();
    // Both new balls pass through the return callback while asleep, then the first is switched on
    // before its OnGet.
    EXPECT_THAT(Journal::Take(), ElementsAre("back asleep", "back asleep", "got awake"));
    EXPECT_EQ(first->transform().position(), Vec3(5, 0, 0));
    balls().Get();
    EXPECT_EQ(BallCount(), 2);

    const Ref<Ball> third = balls().Get();
    // A ball made on demand starts at the world origin, whereas the prepared ones stand at their
    // parent, (5, 0, 0).
    EXPECT_EQ(third->transform().position(), Vec3());
    third->pool->Return(third);
    // The two prepared balls are still lent out, so the returned third is the only idle one.
    EXPECT_EQ(balls().Get(), third);
    EXPECT_EQ(spawned, 3);
}

TEST_F(Pools, HandOutTheLongestIdleAndCountAnItemOnce) {
    const Ref<Ball> first = balls().Get(), second = balls().Get();
    // Moves, scales and turns the ball while it is out, so that returning it has something to
    // undo.
    second->transform().SetParent(At("Modules").transform());
    second->transform().SetLocalScale(3);
    second->transform().SetWorldAngles({0, 90, 0});
    // The second ball is returned twice but queued once, in its first place. The queue is second,
    // first, and a third Get has to make a new ball.
    for (const auto& ball : {second, first, second}) balls().Return(ball);

    EXPECT_EQ(second->transform().parent(), balls().parent());
    EXPECT_EQ(second->transform().localScale(), Vec3(1));
    EXPECT_EQ(second->transform().localRotation(), Quat());
    EXPECT_EQ(balls().Get(), second);
    EXPECT_EQ(balls().Get(), first);
    EXPECT_THAT(balls().Get(), Not(AnyOf(first, second)));
}

TEST_F(Pools, PassOverDestroyedItems) {
    const Ref<Ball> lent = balls().Get();
    // Lent balls stay under the same parent, so this destroys the lent one as well as the idle
    // one.
    for (SceneObject& ball : At("Thrower/Balls").children()) Destroy(ball);
    Step();
    // The returned ball no longer exists and must not join the queue; Get then makes a fresh one,
    // the only child left.
    balls().Return(lent);
    EXPECT_TRUE(balls().Get()->isWorking());
    EXPECT_EQ(BallCount(), 1);
}

TEST_F(Pools, BindItemsUnderAHiddenParentBeforeTheyWake) {
    // Under a hidden parent the new ball cannot wake yet. Its palette has to be filled by the time
    // the parent is shown, because Created runs then.
    At("Thrower").SetActive(false);
    const Ref<Ball> ball = balls().Get();
    At("Thrower").SetActive(true);
    EXPECT_TRUE(ball->boundWhenWoken);
}

TEST_F(Pools, ACopyOfTheOwnerFillsAPoolOfItsOwn) {
    // Fills the original first, so a copy that shared its items would hand out one that sits below
    // the original.
    balls().InitializePool();
    Thrower& copy = Instantiate(Get<Thrower>("Thrower"));
    EXPECT_EQ(copy.balls.Get()->FindAbove<Thrower>().get(), &copy);
    // Sets a start size but no template, which is refused while the scene data is being read.
    EXPECT_THAT([&] { Spawn("components: {Thrower: {balls: {_startSize: 1}}}"); },
                ThrowsMessage<DataError>(HasSubstr("_template is required")));
}

TEST_F(Pools, APoolComponentLendsItsTemplateAfterItsCopies) {
    Spawn("{name: Rack, components: {BallRack: }, children: [{name: Ball, components: {Ball: }}]}");
    const Ref<Ball> original = Get<Ball>("Rack/Ball");
    EXPECT_FALSE(original->sceneObject().isSwitchedOn());
    auto& rack = Get<BallRack>("Rack");
    // The start size of 2 counts copies. The original waits behind them in the queue, so it comes
    // third.
    EXPECT_NE(rack.Get(), original);
    EXPECT_NE(rack.Get(), original);
    EXPECT_EQ(rack.Get(), original);
}

}  // namespace
}  // namespace core
