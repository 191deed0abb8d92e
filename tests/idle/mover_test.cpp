/*
 * Tests the `Mover`, which keeps a body at its height above the ground that a sensor finds, along
 * with the ceiling detector and the vector helpers. `SpawnMover` builds a `Hiker` whose physics
 * tick drives the mover, so a test just sets a velocity and runs frames, or calls the mover itself
 * for a single step. Loops over sensors, colliders or methods load an empty or fresh scene each
 * round, so nothing is left of the previous one.
 */
#include "idle/walker/mover.hpp"

#include "idle/idle_test.hpp"
#include "idle/walker/vector_math.hpp"
#include "idle/walker_extras/ceiling_detector.hpp"

namespace idle {
namespace {

/// The least of controllers.
struct Hiker : Component {
    // The check comes first because `SetVelocity` adds the height correction that it has found.
    void PhysicsTick() override {
        FindOwn<Mover>()->CheckForGround();
        FindOwn<Mover>()->SetVelocity(velocity);
    }
    Vec3 velocity;
};

class MoverTest : public IdleTest {
protected:
    MoverTest() { Register<Hiker>(); }

    /// Two units high and one thick, with its feet at `feet`.
    Mover& SpawnMover(Vec3 feet, std::string_view sensor = "Raycast",
                      std::string_view collider = "CapsuleCollider") {
        // The text goes through `fmt::format`, so literal braces are doubled and the single pairs
        // take the collider and the sensor.
        SceneObject& hiker = Spawn(fmt::format(R"(
            name: Hiker
            components:
              RigidBody:
              {}:
              Mover: {{_rigidbody: ., sensorType: {}, colliderOffset: [0, 0.5, 0]}}
              Hiker:)",
                                               collider, sensor));
        hiker.transform().SetPosition(feet);
        return *hiker.FindOwn<Mover>();
    }
};

TEST_F(MoverTest, LeavesAStepsHeightFreeBelowEachKindOfCollider) {
    // Of the height of 2, the lowest 0.5 stays free for steps. The collider fills the rest from
    // 0.5 to 2, so it is 1.5 high with its centre at 1.25.
    const std::pair<const char*, Vec3> cases[] = {
        {"CapsuleCollider", {1, 1.5f, 1}}, {"BoxCollider", {1, 1.5f, 1}}, {"SphereCollider", Vec3(1.5f)}};
    for (const auto& [collider, size] : cases) {
        LoadScene("children: []");
        const Mover& mover = SpawnMover({}, "Raycast", collider);
        Run(0.1f);
        EXPECT_THAT(mover.col().bounds().size, IsNear(size)) << collider;
        EXPECT_THAT(mover.col().bounds().center, IsNear({0, 1.25f, 0})) << collider;
    }
    Mover& mover = SpawnMover({9, 0, 0});
    // Half of the height of 1 is left free, so the collider is 0.5 high, and its thickness of 1
    // shrinks to match.
    mover.SetColliderHeight(1);
    mover.SetStepHeightRatio(0.5f);
    EXPECT_THAT(mover.col().bounds().size, IsNear(Vec3(0.5f))) << "never wider than high";
}

TEST_F(MoverTest, RegainsItsHeightInOneStepAndLooksLowerOnlyWhenExtended) {
    Box({0, -0.5f, 0}, {9, 1, 9});
    const struct {
        float feet;
        bool isExtended;
        float rise;
    } cases[] = {{-0.25f, false, 12.5f}, {0.4f, true, -20}, {0.4f, false, 0}, {0.6f, true, 0}};
    // The rise is the height error made good in one physics step of 0.02 seconds: 0.25 / 0.02 =
    // 12.5 upwards, 0.4 / 0.02 = 20 downwards. Ground 0.4 below the feet is found just with the
    // extended range, and 0.6 is too far even then.
    Mover& mover = SpawnMover({});
    for (const auto& [feet, isExtended, rise] : cases) {
        mover.tr().SetPosition({0, feet, 0});
        mover.SetExtendSensorRange(isExtended);
        mover.CheckForGround();
        mover.SetVelocity({1, 0, 0});
        EXPECT_THAT(mover.rig().velocity(), IsNear({1, rise, 0}, 0.1f)) << feet;
        // No case sits exactly at the right height, so a rise of 0 here means that no ground was
        // found.
        EXPECT_EQ(mover.IsGrounded(), rise != 0) << feet;
    }
}

TEST_F(MoverTest, HoldsItsHeightOverStepsAndASlopeWithEachKindOfCast) {
    const struct {
        float z;
        float ground;
        // The slope passes through y = 0 at z = 10 and climbs at 20 degrees, so at z = 13 it is 3
        // * tan 20 = 1.092 high. Its normal is cos 20 = 0.94 up and sin 20 = 0.342 back.
        Vec3 normal{0, 1, 0};
    } stations[] = {{1, 0}, {3, 0.3f}, {5, 0.6f}, {7, 0.3f}, {9, 0}, {13, 1.092f, {0, 0.94f, -0.342f}}};
    // A sphere rests on a slope uphill of its centre.
    const std::pair<const char*, float> sensors[] = {
        {"Raycast", 0.01f}, {"RaycastArray", 0.01f}, {"Spherecast", 0.06f}};

    for (const auto& [sensor, tolerance] : sensors) {
        SCOPED_TRACE(sensor);
        // The slope's collider is shifted down by half its thickness, which puts its top on the
        // pivot. The mist is a trigger reaching up to 0.3 at the first station, where the expected
        // ground is 0: sensors must look through it.
        LoadScene(R"(
            children:
              - {name: Slope, position: [0, 0, 10], rotation: [-20, 0, 0], components: {BoxCollider: {size: [4, 1, 12], center: [0, -0.5, 0]}}}
              - {name: Mist, position: [0, 0, 1], components: {BoxCollider: {size: 0.6, isTrigger: true}}})");
        Box({0, -0.5f, 0}, {4, 1, 40});
        // These two boxes make a stair with tops at 0.3 and 0.6, so each step is lower than the
        // 0.5 left free below the collider.
        Box({0, 0, 5}, {4, 0.6f, 6});
        Box({0, 0, 5}, {4, 1.2f, 2});
        const Mover& mover = SpawnMover({}, sensor);
        Vec3& velocity = Get<Hiker>("Hiker").velocity;

        for (const auto& [z, ground, normal] : stations) {
            for (int step = 0; step < 120; ++step) {
                // The speed is ten times the distance left, at most 3, so the hiker slows down
                // over the last 0.3 units and settles on the station instead of swinging around
                // it.
                velocity.z = std::clamp((z - PositionOf("Hiker").z) * 10, -3.0f, 3.0f);
                Step(0.02f);
                ASSERT_TRUE(step == 0 || mover.IsGrounded()) << z;
            }
            EXPECT_THAT(PositionOf("Hiker"), IsNear({0, ground, z}, tolerance));
            EXPECT_THAT(mover.GetGroundNormal(), IsNear(normal, 0.02f)) << z;
        }
        EXPECT_EQ(&mover.GetGroundCollider()->sceneObject(), &At("Slope"));
    }
}

TEST_F(MoverTest, OnALedgeOnlyTheWideCastsFindTheGroundAndCallItLevel) {
    for (const std::string_view sensor : {"Raycast", "RaycastArray", "Spherecast"}) {
        LoadScene("children: []");
        Box({0, -0.5f, 0}, {2, 1, 2});
        // The hiker's centre is 0.25 beyond the edge at x = 1, but its half thickness of 0.5 still
        // overlaps the box. A single central ray misses it. Even so the normal reads up, and the
        // hiker does not sink, because it sets a velocity of zero on every tick.
        const Mover& mover = SpawnMover({1.25f, 0, 0}, sensor);
        Run(0.2f);
        EXPECT_EQ(mover.IsGrounded(), sensor != "Raycast") << sensor;
        EXPECT_THAT(mover.GetGroundNormal(), IsNear(Axis::up, 0.01f)) << sensor;
        EXPECT_THAT(PositionOf("Hiker"), IsNear({1.25f, 0, 0}, 0.01f)) << sensor;
    }
}

TEST_F(MoverTest, StandsOnlyOnWhatItsLayerCollidesWith) {
    // Default with Default is the one pair listed, so a mover on the ui layer has nothing to stand
    // on.
    WriteAsset("Settings/Physics", "collisions: [[Default, Default]]");
    Box({0, -0.5f, 0}, {2, 1, 2});
    const Mover& mover = SpawnMover({});
    Run(0.1f);
    EXPECT_TRUE(mover.IsGrounded());
    mover.sceneObject().SetLayer(Layers::ui);
    Run(0.1f);
    EXPECT_FALSE(mover.IsGrounded());
    // Checking for ground must leave the object's layer as it was set.
    EXPECT_EQ(mover.sceneObject().layer(), Layers::ui);
}

TEST_F(MoverTest, ACeilingDetectorTellsACeilingFromASlant) {
    for (const auto* method : {"OnlyCheckFirstContact", "CheckAllContacts", "CheckAverageOfAllContacts"}) {
        for (const float slant : {5.0f, 30.0f}) {
            LoadScene("children: []");
            Box({0, 2, 0}, {9, 0.2f, 9}).transform().SetWorldAngles({slant, 0, 0});
            Spawn(fmt::format(R"({{name: Ball, components: {{SphereCollider: {{}}, RigidBody: {{}},
                                  CeilingDetector: {{ceilingDetectionMethod: {}}}}}}})",
                              method));
            Get<RigidBody>("Ball").SetVelocity({0, 8, 0});
            Run(0.6f);
            auto& detector = Get<CeilingDetector>("Ball");
            // The 10 merely separates the two slants tried: 5 degrees counts as a ceiling and 30
            // does not.
            EXPECT_EQ(detector.HitCeiling(), slant < 10) << method;
            detector.ResetFlags();
            EXPECT_FALSE(detector.HitCeiling());
        }
    }
}

TEST(Sensor, SpreadsItsRaysOverRings) {
    const auto positions = Sensor::GetRaycastStartPositions(2, 3, true, 4);
    // One ray in the centre, 3 on the first ring and 6 on the second make 10. The first ring has
    // half the radius and starts at 60 degrees, half a gap on: 2 * cos 60 = 1 and 2 * sin 60 =
    // 1.732. The second starts at 0 degrees with the full radius of 4.
    ASSERT_EQ(positions.size(), 10u);
    EXPECT_THAT(positions[0], IsNear({}));
    EXPECT_THAT(positions[1], IsNear({1, 0, 1.732f}));
    EXPECT_THAT(positions[4], IsNear({4, 0, 0}));
}

TEST(VectorMath, SplitsTurnsAndApproaches) {
    using namespace VectorMath;
    EXPECT_NEAR(GetAngle(Axis::forward, Axis::right, Axis::up), 90, 0.01f);
    // The angle is signed around the third argument, so the same turn to the other side is
    // negative.
    EXPECT_NEAR(GetAngle(Axis::forward, -Axis::right, Axis::up), -90, 0.01f);
    EXPECT_THAT(RemoveDotVector({1, 2, 3}, {0, 5, 0}), IsNear({1, 0, 3}));
    EXPECT_THAT(RotateVectorOntoPlane({0, 0, 1}, {0, 0, -1}, Axis::up), IsNear({0, 1, 0}));
    // At a speed of 10, 0.05 seconds move by 0.5, while 0.2 would move by 2 and stop at the
    // target's 1. A negative time leads away from the target.
    const std::pair<float, float> steps[] = {{0.05f, 0.5f}, {0.2f, 1}, {-0.05f, -0.5f}};
    for (const auto& [time, x] : steps)
        EXPECT_THAT(IncrementVectorTowardTargetVector({}, 10, time, Axis::right), IsNear({x, 0, 0}));
}

}  // namespace
}  // namespace idle
