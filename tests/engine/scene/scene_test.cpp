/*
 * Steps the scene runtime by hand and checks which callbacks components hear and in what order,
 * then references, error reports, time, scene loads, poses, events and math helpers. Probe
 * components append to one shared log and run hooks that a test attaches, so a test can change the
 * scene from inside a callback. The fixture clears the log and registers the probe classes before
 * a scene names them. Expected lists are exact, so an extra or missing call fails as much as a
 * misplaced one.
 */
#include "engine/assets/assets.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/tween/tween.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

/// Logs its callbacks, and runs whatever the test has attached to one.
struct Probe : Component {
    // Logs before running the hook, so whatever the hook triggers is listed after its cause.
    // Looking up a callback that has no hook inserts an empty Action, which is then called.
    void Note(const std::string& callback) {
        calls.push_back(sceneObject().name() + "." + callback);
        on[callback]();
    }

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Starting() override { Note("Starting"); }
    void PhysicsTick() override { on["PhysicsTick"](); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { on["LateTick"](); }
    void Disabled() override { Note("Disabled"); }
    void Destroying() override { Note("Destroying"); }

    std::map<std::string, Action> on;
};

struct EarlyProbe : Probe {
    static void Describe(Class<EarlyProbe>& type) { type.WakeOrder(-1); }
};

/// Runs whatever the test gives it each frame, with the references it holds.
struct Holder : Component {
    static void Describe(Class<Holder>& type) {
        type.Field("_target", &Holder::_target);
        type.Bind(&Holder::bound);
    }
    void Tick() override { use(*this); }

    Ref<SceneObject> _target;
    Ref<Transform> bound;
    std::function<void(Holder&)> use;
};

/// Describes nothing of its own.
struct LateHolder : Holder {};

// Overrides Tick privately, and the phase mask below must still contain its bit.
class PrivateTicker : public Component {
    void Tick() override {}
};

static_assert(Component::PhasesOf<Component>() == 0);
static_assert(Component::PhasesOf<PrivateTicker>() == 1u << static_cast<int>(Phase::Tick));

struct SceneTest : support::EngineTest {
    SceneTest() {
        Register<Probe, EarlyProbe>();
        calls.clear();
    }

    /// A with the child B, and C beside them, all started.
    void LoadThree() {
        LoadScene(R"(
children:
  - {name: A, components: {Probe: }, children: [{name: B, components: {Probe: }}]}
  - {name: C, components: {Probe: }})");
        Step();
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, WakesByClassOrderThenHierarchyAndLeavesInactiveObjectsAsleep) {
    LoadScene(R"(
children:
  - {name: A, components: {Probe: }, children: [{name: Asleep, active: false, components: {Probe: }}]}
  - {name: Off, components: {Probe: {enabled: false}}}
  - {name: B, components: {EarlyProbe: }})");
    EXPECT_THAT(TakeCalls(), ElementsAre("B.Created", "B.Enabled", "A.Created", "A.Enabled", "Off.Created"));

    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B.Starting", "A.Starting", "B.Tick", "A.Tick"));

    At("A/Asleep").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Asleep.Created", "Asleep.Enabled"));
}

TEST_F(SceneTest, CallbacksMaySwitchObjectsWhileOthersWaitTheirTurn) {
    LoadThree();
    At("A").SetActive(false);
    // B is switched off while it waits to be enabled again, so it logs neither Enabled nor a
    // second Disabled.
    Get<Probe>("A").on["Enabled"] = [&] { At("A/B").SetActive(false); };
    At("A").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Disabled", "B.Disabled", "A.Enabled"));

    Get<Probe>("A").on["Tick"] = [&] {
        // C loses the tick it was waiting for. A goes off and on within its own tick, yet ticks
        // once per frame and is not started again.
        At("C").SetActive(false);
        At("A").SetActive(false);
        Get<Probe>("A").on["Tick"] = {};
        At("A").SetActive(true);
    };
    Step();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Tick", "C.Disabled", "A.Disabled", "A.Enabled", "A.Tick"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndKeepsNeighboursUsableThroughout) {
    LoadThree();
    const Ref<Probe> a = Get<Probe>("A");
    const Ref<Transform> b = At("A/B").transform();
    Ref<SceneObject> lateChild;
    a->on["Tick"] = [&] { Destroy(At("A/B")), Destroy(At("A")), Destroy(At("A")); };
    // Puts a copy of C below B after B was disabled. The copy is woken, then goes down with B; as
    // B's Destroying hook also destroys the original, C's last callbacks appear twice.
    a->on["Disabled"] = [&] { lateChild = Instantiate(At("C"), {.parent = b}); };
    Get<Probe>("A/B").on["Destroying"] = [&] {
        EXPECT_TRUE(a);
        Destroy(At("C"));
    };

    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Tick", "B.Tick", "C.Tick", "B.Disabled", "A.Disabled",
                                         "C.Created", "C.Enabled", "B.Destroying", "A.Destroying",
                                         "C.Disabled", "C.Disabled", "C.Destroying", "C.Destroying"));
    EXPECT_THAT(scene().roots(), IsEmpty());
    EXPECT_FALSE(lateChild);

    // The new object may reuse the storage of the destroyed ones, and the old references must not
    // resolve to it.
    SceneObject::Create("Takes the freed slots").AddComponent<Probe>();
    EXPECT_FALSE(a);
    EXPECT_THROW(b->position(), NullReference);
}

TEST_F(SceneTest, AReportOfAnEmptyReferenceNamesTheMemberAndWhatItPointsTo) {
    Register<Holder, LateHolder>();
    const auto useTarget = [](Holder& holder) { holder._target->name(); };
    // Each case holds the use, whether B is assigned and destroyed first, and the one report
    // expected. `bound` is registered without a name, so its report cannot give one. The tween
    // fails outside Tick and is still traced to the holder it is linked to.
    const std::tuple<std::function<void(Holder&)>, bool, std::string> cases[] = {
        {useTarget, false, "A (LateHolder): used `_target`, an empty Ref<SceneObject>"},
        {useTarget, true, "A (LateHolder): used `_target`, a Ref<SceneObject> to a destroyed object"},
        {[](Holder& holder) { holder.bound->position(); }, false,
         "A (LateHolder): used its bound member, an empty Ref<Transform>"},
        {[](Holder&) { Ref<SceneObject>()->name(); }, false,
         "A (LateHolder): used an empty Ref<SceneObject>"},
        {[&](Holder& holder) { tween::Delay(0, [&] { useTarget(holder); }).SetLink(&holder); }, false,
         "a tween of A (LateHolder): used `_target`, an empty Ref<SceneObject>"},
    };
    for (const auto& [use, destroyed, report] : cases) {
        LoadScene("children: [{name: A, components: {LateHolder: }}, {name: B}]");
        auto& holder = Get<LateHolder>("A");
        holder.use = use;
        if (destroyed) {
            holder._target = At("B");
            Destroy(At("B"));
        }
        Run(0.1f);
        EXPECT_THAT(TakeReports(), ElementsAre(report));
    }
}

TEST_F(SceneTest, AnExceptionIsReportedOnceWithThePathAndTheFrameGoesOn) {
    LoadThree();
    Get<Probe>("A/B").on["Tick"] = [] { throw std::runtime_error("out of paint"); };
    Step();
    Step();
    // Two frames give one report, and C, whose turn comes after B's, still ticks in both.
    EXPECT_THAT(TakeReports(), ElementsAre("A/B (Probe): out of paint"));
    EXPECT_EQ(std::ranges::count(calls, "C.Tick"), 2);
}

TEST_F(SceneTest, ALongFrameIsCappedAndPhysicsStepsFollowScaledTime) {
    LoadThree();
    int steps = 0;
    Get<Probe>("A").on["PhysicsTick"] = [&] { ++steps; };
    Step(60);
    // A frame of 60 seconds counts as a third of a second, and physics catches up on that third
    // only.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3);
    EXPECT_EQ(std::exchange(steps, 0), 17);

    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_EQ(steps, 0);
    EXPECT_FLOAT_EQ(Time::realDeltaTime(), 0.1f);
}

TEST_F(SceneTest, ALoadHoldsAtNineTenthsAndSparesWhatIsKept) {
    LoadThree();
    KeepAcrossScenes(At("A/B"));
    WriteAsset("scenes/Next", "children: [{name: D, components: {Probe: }}]");
    EXPECT_THROW(Service<SceneLoader>().LoadAsync("Nowhere"), DataError);

    const auto load = Service<SceneLoader>().LoadAsync("Next");
    // Progress stops at 0.9 and the old scene stays until activation is allowed. A single Step
    // then removes the old objects, wakes D, and starts and ticks it.
    load->allowActivation = false;
    Run(0.2f);
    EXPECT_EQ(load->progress(), 0.9f);

    calls.clear();
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_THAT(calls, ElementsAre("A.Disabled", "C.Disabled", "A.Destroying", "C.Destroying", "D.Created",
                                   "D.Enabled", "D.Starting", "B.Tick", "D.Tick"));
}

TEST_F(SceneTest, LookUpsSkipInactiveObjectsUnlessAsked) {
    LoadThree();
    At("A/B").SetActive(false);
    // The search includes A itself, hence 1 without the inactive B and 2 with it.
    EXPECT_EQ(At("A").FindAllBelow<Probe>().size(), 1u);
    EXPECT_EQ(At("A").FindAllBelow<Probe>(Inactive::Include).size(), 2u);

    SceneObject& leaf = SceneObject::Create("Leaf");
    leaf.SetParent(&At("A/B"));
    EXPECT_EQ(leaf.FindAbove<Probe>(), &Get<Probe>("A"));
    EXPECT_EQ(leaf.FindAbove<Probe>(Inactive::Include), &Get<Probe>("A/B"));
    EXPECT_THROW(At("A").SetParent(&leaf), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsEitherTheWorldOrTheLocalPose) {
    LoadScene(R"(
children:
  - {name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Hand, position: [0, 0, 1]}]}
  - {name: Flat, scale: 0})");
    Transform& arm = At("Arm").transform();
    Transform& hand = At("Arm/Hand").transform();
    // Hand's (0, 0, 1) is scaled to (0, 0, 2), turned about Y to (2, 0, 0) and moved by Arm's (1,
    // 0, 0).
    ExpectNear(hand.position(), {3, 0, 0});
    arm.SetLocalPosition({1, 5, 0});
    ExpectNear(hand.position(), {3, 5, 0});

    hand.SetParent(nullptr);
    ExpectNear(hand.localPosition(), {3, 5, 0});
    ExpectNear(hand.localScale(), {2, 2, 2});
    ExpectNear(hand.forward(), {1, 0, 0});

    hand.SetParent(arm, Keep::Local);
    // The local (3, 5, 0) is kept and read under Arm: doubled to (6, 10, 0), turned to (0, 10,
    // -6), moved by (1, 5, 0).
    ExpectNear(hand.position(), {1, 15, -6});

    // A scale of 0 cannot be inverted, so no local position keeps the world one; zero is expected,
    // not infinity or NaN.
    hand.SetParent(At("Flat").transform());
    ExpectNear(hand.localPosition(), {0, 0, 0});
}

TEST_F(SceneTest, EventListenersMayComeGoAndDieDuringTheCall) {
    struct Listener : Object {
        void Hear(int value) { sum += value; }
        int sum = 0;
    };
    Listener removed, added;
    auto dying = std::make_unique<Listener>();
    Event<int> event;
    // Changes the list in the middle of a call: `removed` loses its turn, `dying` is deleted
    // without a Remove, and `added` waits for the next Invoke, so it sums 10 and not 11.
    event.Add([&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        dying.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(dying.get(), &Listener::Hear);

    event.Invoke(1);
    event.Invoke(10);
    EXPECT_EQ(removed.sum, 0);
    EXPECT_EQ(added.sum, 10);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
    // Up turns about X to (0, 0, 1), then about Y to (1, 0, 0); with Y first it would end at (0,
    // 0, 1).
    ExpectNear(Euler({90, 90, 0}) * Axis::up, {1, 0, 0});
    ExpectNear(Euler({90, 0, 90}) * Axis::right, {0, 0, 1});
    // With X at 90 the Y and Z turns share an axis, so many sets of angles describe the third
    // rotation, and the one with Z at 0 is expected. Angles read back as 300, not -60.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 70, 0)})
        ExpectNear(EulerAngles(Euler(angles)), angles);
    ExpectNear(EulerAngles(RotationFacing({-1, 0, 0})), {0, 270, 0});
    ExpectNear(ShortestTurn(Axis::up, -Axis::up) * Axis::up, {0, -1, 0});
}

TEST(Math, TruncationSaturates) {
    // Casting NaN or an out-of-range double to int is undefined in C++, so Truncate has to settle
    // these cases before it converts.
    const std::pair<double, int> cases[] = {
        {-2.9, -2}, {1e30, 2'147'483'647}, {-1e30, -2'147'483'647 - 1}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Truncate(value), expected);
    EXPECT_EQ(Truncate<std::int64_t>(1e30), INT64_MAX);
}

TEST(Math, RandomIntegersRepeatBySeedAndLeaveOutTheUpperEnd) {
    RandomSource source(7), twin(7);
    std::map<int, int> counts;
    for (int i = 0; i < 300; ++i) {
        // The upper end is left out, so 4 is not drawn, while the empty range (1, 1) below gives
        // its lower end.
        const int value = source.Range(1, 4);
        ASSERT_EQ(value, twin.Range(1, 4));
        ++counts[value];
    }
    EXPECT_THAT(counts, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    EXPECT_EQ(source.Range(1, 1), 1);
}

}  // namespace
