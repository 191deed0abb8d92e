/*
 * Builds small scenes of boxes and moving bodies and checks casts, contacts and motion against
 * places worked out from the shapes. The fixture writes the layer settings and registers Driver,
 * so that a test can spawn a walker that keeps pushing at a set velocity. Tests then step frames
 * and look at positions, ray distances or the events that colliders raise. A walker has a radius
 * of 0.3, so its centre should halt 0.3 short of a face, and many of the numbers below come from
 * that.
 */
#include "engine/physics/physics.hpp"

#include <fmt/format.h>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;

// A frame of this length holds one physics step, so a body at a given speed moves speed * step in
// it.
constexpr float step = Time::physicsStepTime;

/// Sets its body's velocity in every step, as a walker does.
struct Driver : Component {
    static void Describe(Class<Driver>& type) { type.Field("velocity", &Driver::velocity); }
    // The body must sit on the same object, as the result is used unchecked. Setting the velocity
    // anew undoes what a collision took from it, so a walker goes on pressing against a wall.
    void PhysicsTick() override { FindOwn<RigidBody>()->SetVelocity(velocity); }
    Vec3 velocity;
};

class PhysicsTest : public support::EngineTest {
protected:
    PhysicsTest() {
        // A pair that is not listed does not collide: Taps stops nothing, and Edge stops only
        // Player. Rays see Default and Taps but pass through Edge and Player.
        WriteAsset("Settings/Layers", "[Taps, Edge, Player]");
        WriteAsset("Settings/Physics", R"(
            collisions: [[Default, Default], [Default, Player], [Edge, Player]]
            hiddenFromRays: [Edge, Player])");
        // Needed before Walker spawns, since its text names Driver as a component.
        Register<Driver>();
    }

    // The position is the centre and size the full length of each side. There is no RigidBody, so
    // the box stays where a test puts it. Doubled braces come out of fmt as single ones.
    SceneObject& Box(Vec3 at, Vec3 size, std::string_view layer = "Default") {
        return Spawn(
            fmt::format("{{name: Box, layer: {}, position: [{}, {}, {}], components: {{BoxCollider: {{size: "
                        "[{}, {}, {}]}}}}}}",
                        layer, at.x, at.y, at.z, size.x, size.y, size.z));
    }

    /// A capsule of radius 0.3 that stays upright at its height.
    Transform& Walker(Vec3 at, Vec3 velocity = {}) {
        // The capsule reaches from 0.2 to 1.2 above the walker's position, so it hangs clear of a
        // floor at 0 and still meets a box of height 1 that stands there. With PositionY frozen,
        // tests can demand that y stays exactly 0.
        SceneObject& walker = Spawn(R"(
            name: Walker
            layer: Player
            components:
              CapsuleCollider: {radius: 0.3, height: 1, center: [0, 0.7, 0]}
              RigidBody: {constraints: [PositionY, Rotation]}
              Driver:)");
        walker.transform().SetPosition(at);
        walker.FindOwn<Driver>()->velocity = velocity;
        return walker.transform();
    }

    /// Where it is after each of so many frames.
    std::vector<Vec3> Trace(const Transform& transform, int frames, float frame = step) {
        // The place before the first frame is not included, so the first difference that can be
        // taken is between entries 0 and 1.
        std::vector<Vec3> trace;
        while (frames-- > 0) {
            Step(frame);
            trace.push_back(transform.position());
        }
        return trace;
    }

    // A miss gives -1, which no real distance can be, so tables can list hits and misses in one
    // column.
    static float DistanceAlongZ(Vec3 from = {}) {
        const auto hit = Physics::Raycast({from, Axis::forward}, 100);
        return hit ? hit->distance : -1;
    }
};

TEST_F(PhysicsTest, CastsFindTheSurfaceOfEachScaledShape) {
    // Size is what the scale of (2, 3, 2) makes of each shape. A sphere cannot stretch, so it
    // takes the largest factor and becomes 3 wide. The capsule takes 2 for its radius and 3 for
    // its height.
    const struct {
        const char* collider;
        Vec3 size;
    } cases[] = {{"BoxCollider: {size: [1, 2, 1]}", {2, 6, 2}},
                 {"SphereCollider: {radius: 0.5}", {3, 3, 3}},
                 {"CapsuleCollider: {radius: 0.5, height: 2}", {2, 6, 2}}};
    for (const auto& [collider, size] : cases) {
        SCOPED_TRACE(collider);
        LoadScene(fmt::format(
            "children: [{{name: Target, position: [0, 0, 10], scale: [2, 3, 2], components: {{{}}}}}]",
            collider));
        const float face = 10 - size.z / 2;
        EXPECT_THAT(Get<Collider>("Target").bounds().size, IsNear(size));

        // The direction has length 5 to show that it need not be a unit vector.
        const auto ray = Physics::Raycast({{}, {0, 0, 5}});
        ASSERT_TRUE(ray);
        EXPECT_EQ(&ray->collider->sceneObject(), &At("Target"));
        EXPECT_THAT(ray->point, IsNear({0, 0, face}, 0.002f));
        EXPECT_THAT(ray->normal, IsNear({0, 0, -1}, 0.01f));
        // The distance is how far the sphere's centre travels, so it ends one radius before the
        // face.
        EXPECT_NEAR(Physics::SphereCast({}, 0.5f).value().distance, face - 0.5f, 0.002f);

        // Three misses: a range that ends 0.1 short, a start inside the shape, and a direction of
        // length zero.
        EXPECT_FALSE(Physics::Raycast({}, face - 0.1f));
        EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, Axis::forward})) << "from inside";
        EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}));
    }
}

TEST_F(PhysicsTest, RaysGiveTheTrueNormalAnywhereOnAWideFloor) {
    // The top face lies at y = 0. The turn of 20 degrees keeps its edges off the world axes, and
    // the rays come down both straight and at a slant.
    Box({0, -0.5f, 0}, {60, 1, 60}).transform().SetWorldAngles({0, 20, 0});
    for (float x = -15; x < 15; x += 0.77f) {
        for (const Vec3& direction : {Vec3(0, -1, 0), Vec3(0.3f, -1, 0.8f)}) {
            const auto hit = Physics::Raycast({{x, 1.25f, x / 3}, direction}).value();
            EXPECT_NEAR(hit.point.y, 0, 0.002f) << x;
            EXPECT_THAT(hit.normal, IsNear(Axis::up, 0.01f)) << x;
        }
    }
}

TEST_F(PhysicsTest, CastsSeeEveryChangeWithoutAStep) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& box = Box({0, 0, 5}, {4, 2, 2});
    box.SetParent(&parent);
    const auto collider = box.FindOwn<BoxCollider>();
    // The changes add up, and no frame is stepped between them. The near face starts at 5 - 1 = 4,
    // the parent moves it to 5, and the quarter turn brings the long side of 4 round, for 6 - 2 =
    // 4. At scale 0.5 the side of 8 reaches 2 from the centre, again 4.
    const std::pair<Action, float> changes[] = {
        {[] {}, 4},
        {[&] {
             parent.transform().SetPosition({0, 0, 1});
         },
         5},
        {[&] {
             box.transform().SetWorldAngles({0, 90, 0});
         },
         4},
        {[&] { box.transform().SetLocalScale(0); }, -1},
        {[&] { box.transform().SetLocalScale(0.5f); }, 5},
        {[&] { collider->SetSize(Vec3(8)); }, 4},
        {[&] { collider->SetEnabled(false); }, -1},
        {[&] { collider->SetEnabled(true); }, 4},
        {[&] { parent.SetActive(false); }, -1},
        {[&] { parent.SetActive(true); }, 4},
        {[&] { box.SetLayer(Layers::ignoreRaycast); }, -1},
    };
    for (int row = 0; const auto& [change, distance] : changes) {
        change();
        EXPECT_NEAR(DistanceAlongZ(), distance, 0.002f) << "row " << row++;
    }
}

TEST_F(PhysicsTest, LayersDecideWhatRaysHitAndWhatStopsABody) {
    Box({0, 0.5f, 3}, {4, 4, 1}, "Taps");
    Box({0, 0.5f, 6}, {4, 4, 1}, "Edge");
    Spawn("{name: Area, position: [0, 0.5, 9], components: {BoxCollider: {isTrigger: true}}}");
    const Transform& walker = Walker({0, 0, 1}, {0, 0, 4});

    // This ray passes through the walker and meets Taps at 2.5. The next starts behind Taps,
    // passes through Edge and meets the trigger at 8.5, which counts as a hit unless triggers are
    // ignored.
    EXPECT_NEAR(DistanceAlongZ({0, 0.7f, 0}), 2.5f, 0.002f);
    EXPECT_NEAR(DistanceAlongZ({0, 0.7f, 4}), 4.5f, 0.002f);
    EXPECT_FALSE(Physics::Raycast({{0, 0.7f, 4}}, 100, Physics::layersThatRaysHit(), Triggers::Ignore));
    Run(2);
    // Taps let the walker through, and the Edge box stops it at its face of 5.5 less the radius.
    EXPECT_NEAR(walker.position().z, 5.2f, 0.01f);

    // On the standard layer it no longer collides with Edge, and the trigger does not hold it
    // either.
    walker.sceneObject().SetLayer(Layers::standard);
    Run(1);
    EXPECT_GT(walker.position().z, 8);
}

TEST_F(PhysicsTest, ABodyFallsTumblesAndComesToRest) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    const Transform& crate = Spawn(R"({name: Crate, position: [0, 6, 0], rotation: [0, 0, 25],
        components: {BoxCollider: {}, RigidBody: {friction: 0.6}}})")
                                 .transform();
    const Transform& ghost = Spawn("{name: Ghost, components: {RigidBody: {}}}").transform();
    // Half a second of free fall covers about 1.2, for the crate from 6 and for the ghost, which
    // has no collider, from 0.
    Run(0.5f);
    EXPECT_NEAR(crate.position().y, 4.8f, 0.1f);
    EXPECT_NEAR(ghost.position().y, -1.2f, 0.1f);
    Run(4);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.01f);
    // The crate may land on any side, so its up axis can end along x or y, in either direction.
    EXPECT_NEAR(std::max(std::abs(crate.up().x), std::abs(crate.up().y)), 1, 0.001f);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyAtAnyFrameRate) {
    // A frame may hold no physics step or several, so even movement needs positions that are
    // smoothed between steps.
    for (const float rate : {15.0f, 60.0f, 144.0f}) {
        LoadScene("children: []");
        const Transform& walker = Walker({}, {3, 0, 0});
        // Lets the start of the motion pass before positions are compared.
        Run(0.2f, 1 / rate);
        const auto trace = Trace(walker, 30, 1 / rate);
        for (std::size_t i = 1; i < trace.size(); ++i)
            EXPECT_THAT(trace[i] - trace[i - 1], IsNear({3 / rate, 0, 0}, 0.0001f)) << rate;
    }
}

TEST_F(PhysicsTest, ABodyThatIsPutElsewhereIsThereAtOnce) {
    Transform& walker = Walker({}, {1, 0, 0});
    Run(0.5f);
    walker.SetPosition({50, 0, 0});
    // Five frames at speed 1 add about 0.035. Smoothing from the old place would show positions
    // far below 50.
    for (const Vec3& position : Trace(walker, 5, 1.0f / 144)) EXPECT_NEAR(position.x, 50.02f, 0.021f);
}

TEST_F(PhysicsTest, ABodySlidesAlongARowOfBoxesWithoutSnagOrTremor) {
    for (const float speed : {1.0f, 4.0f, 10.0f}) {
        SCOPED_TRACE(speed);
        LoadScene("children: []");
        // The boxes touch, so their faces form one wall at z = 1 with a seam at each unit, where a
        // body could catch. The walker's centre may come no nearer than 0.7.
        for (float x = -1; x < 25; ++x) Box({x, 0.5f, 1.5f}, Vec3(1));
        const Transform& walker = Walker({}, {speed, 0, speed});
        const auto trace = Trace(walker, 110);
        for (std::size_t i = 3; i < trace.size(); ++i) {
            ASSERT_LT(trace[i].z, 0.71f) << i;
            // Pressing against the wall may not slow the way along it by more than one hundredth.
            EXPECT_NEAR(trace[i].x - trace[i - 1].x, speed * step, speed * step * 0.01f) << i;
            ASSERT_EQ(trace[i].y, 0);
            // By then even the slowest walker, which needs 0.7 s to get there, leans on the wall
            // and may not tremble.
            if (i > 45) {
                ASSERT_NEAR(trace[i].z, 0.7f, 0.003f) << i;
            }
        }
    }
}

TEST_F(PhysicsTest, NoWalkGetsABodyIntoABoxOrSticksItToOne) {
    std::vector<Ref<Transform>> boxes;
    for (float x = -4; x <= 4; x += 2) {
        for (float z = -4; z <= 4; z += 2) {
            boxes.push_back(Box({x, 0.5f, z}, Vec3(1)).transform());
            boxes.back()->SetWorldAngles({0, Random::Range(0, 3) * 30, 0});
        }
    }
    // The inner faces lie at 4.95, so the walker's centre can reach 4.65.
    for (const float side : {-5.0f, 5.0f}) {
        Box({side, 1, 0}, {0.1f, 2, 11}, "Edge");
        Box({0, 1, side}, {11, 2, 0.1f}, "Edge");
    }
    const Transform& walker = Walker({1, 0, 1});
    for (int turn = 0; turn < 300; ++turn) {
        const Vec3 direction = TurnAbout(Random::Range(0.0f, 360.0f), Axis::up) * Axis::forward;
        Get<Driver>("Walker").velocity = direction * Random::Range(1.0f, 10.0f);
        const Vec3 start = walker.position();
        // Looks along the new direction from the middle of the capsule, against what the walker
        // collides with. The radius is a little under 0.3, so a box that it merely touches does
        // not count as in the way.
        const bool isFree = !Physics::SphereCast({start + Vec3(0, 0.7f, 0), direction}, 0.295f, 0.2f,
                                                 Physics::CollisionMask(walker.sceneObject().layer()));
        const auto trace = Trace(walker, 15);
        // With room ahead the walker has to get going, even if it was leaning on a box before.
        if (isFree) {
            ASSERT_GT(glm::distance(trace.back(), start), 0.1f) << turn;
        }
        for (const Vec3& position : trace) {
            ASSERT_LT(std::max(std::abs(position.x), std::abs(position.z)), 4.665f) << turn;
            for (const auto& box : boxes) {
                // The distance from the box in its own turned space. The walker's y of 0 is level
                // with the bottom of the box, so height adds nothing. The radius of 0.3 may be
                // undercut by 0.015.
                const Vec3 beyond = glm::max(glm::abs(box->PointToLocal(position)) - 0.5f, 0.0f);
                ASSERT_GT(glm::length(beyond), 0.285f) << turn;
            }
        }
    }
}

TEST_F(PhysicsTest, ABodyRestsInACornerAndCannotRushThroughAThinWall) {
    // The faces lie at 0.99, so the walker rests at 0.69 both ways. One step at speed 50 covers
    // far more than the 0.02 of the wall, so a check of the end position alone would miss it.
    Box({0, 1, 1}, {10, 2, 0.02f});
    Box({1, 1, 0}, {0.02f, 2, 10});
    const Transform& walker = Walker({}, {30, 0, 50});
    Run(1);
    for (const Vec3& position : Trace(walker, 20)) EXPECT_THAT(position, IsNear({0.69f, 0, 0.69f}, 0.003f));
}

TEST_F(PhysicsTest, ABodyIsEasedOutOfWhatAppearsOnItAndNeverThroughTheEdge) {
    // growth is the time in which the box reaches full size, with 0 for at once, and pushing is
    // the walker's own velocity. Fields left out are zero.
    const struct {
        const char* what;
        Vec3 at;
        Vec3 size;
        float growth;
        Vec3 pushing;
    } cases[] = {
        {"dead centre", {0, 0.5f, 0}, {2, 1, 2}},
        {"wide and low, so that the shortest way is up", {0, 0.2f, 0}, {4, 0.4f, 4}},
        {"the shortest way is through the edge", {-0.5f, 1, 0}, {2, 2, 3}},
        {"while it pushes at the edge", {-0.5f, 1, 0}, {2, 2, 3}, 0, {4, 0, 0}},
        {"growing fast, and squeezing it against the edge", {-0.5f, 1, 0}, {2, 2, 3}, 0.3f},
        {"growing slowly", {-0.5f, 1, 0}, {2, 2, 3}, 3},
    };
    for (const auto& [what, at, size, growth, pushing] : cases) {
        SCOPED_TRACE(what);
        LoadScene("children: []");
        // Its face at 0.6 keeps the walker's centre at 0.3 or less. A box that reaches to x = 0.5
        // would need it at 0.8, so the way out must be another one.
        Box({0.65f, 1, 0}, {0.1f, 2, 20}, "Edge");
        const Transform& walker = Walker({}, pushing);
        Run(0.2f);

        Transform& box = Box(at, size).transform();
        for (float time = 0; time < growth + 1.5f; time += step) {
            // The test for 0 avoids dividing by it. A growing box starts at scale 0.
            box.SetLocalScale(growth > 0 ? Clamp01(time / growth) : 1);
            const Vec3 before = walker.position();
            Step(step);
            // No jumps: less than 0.1 in a step, not past the edge and not upwards, even where up
            // is shortest.
            ASSERT_LT(glm::distance(before, walker.position()), 0.1f);
            ASSERT_LT(walker.position().x, 0.33f);
            ASSERT_EQ(walker.position().y, 0);
        }
        // How far the walker is outside the box along each axis. It must have left by x or z, so
        // the larger of the two should equal the radius. Height does not count, as it cannot
        // change.
        const Vec3 beyond = glm::abs(walker.position() - at) - size / 2.0f;
        EXPECT_NEAR(std::max(beyond.x, beyond.z), 0.3f, 0.05f);

        // From then on the box is solid.
        Get<Driver>("Walker").velocity =
            beyond.x > beyond.z ? Vec3(2, 0, 0) : Vec3(0, 0, -2 * glm::sign(walker.position().z));
        // The walker now heads back at the box. The edge bars the way out on the right, so one
        // that left by x stands on the left and is sent right. Unhindered it would go 0.6 in this
        // time.
        const Vec3 outside = walker.position();
        Run(0.3f);
        EXPECT_THAT(walker.position(), IsNear(outside, 0.06f));
    }
}

TEST_F(PhysicsTest, ABodyWithNoWayOutStaysPutAndCanWalkAway) {
    const Transform& walker = Walker({});
    // The box reaches 15 in each direction, too far to be pushed out of.
    Box({}, Vec3(30));
    Run(0.5f);
    EXPECT_EQ(walker.position(), Vec3{});
    Get<Driver>("Walker").velocity = {4, 0, 0};
    Run(5);
    // 4 a second for 5 s is 20, so neither the inside of the box nor its face at 15 slowed it.
    EXPECT_NEAR(walker.position().x, 20, 0.2f);
}

TEST_F(PhysicsTest, ARunRepeatsExactly) {
    // The restart gives both runs the same beginning. The row of turned boxes makes the walker
    // collide on its way, and the positions are compared without tolerance.
    const auto run = [this] {
        Restart();
        for (float i = 0; i < 6; ++i)
            Box({i, 0.5f, i * 0.9f}, Vec3(0.6f)).transform().SetWorldAngles({0, i * 17, 0});
        return Trace(Walker({-1, 0, -0.7f}, {3, 0, 2.8f}), 150, 1.0f / 60);
    };
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, CollidersHearOfTriggersAndContacts) {
    SceneObject& area =
        Spawn("{name: Area, position: [0, 0.5, 2], components: {BoxCollider: {isTrigger: true}}}");
    SceneObject& wall = Box({0, 1, 4}, {4, 2, 1});
    const Transform& walker = Walker({}, {0, 0, 4});
    Collider& trigger = *area.FindOwn<Collider>();
    Collider& body = Get<Collider>("Walker");

    std::vector<std::string> heard;
    int stays = 0;
    trigger.triggerEntered.Add(
        [&](Ref<Collider> other) { heard.push_back("in " + other->sceneObject().name()); });
    // The other collider is null when it left by being destroyed, so the reference has to be
    // tested before use.
    trigger.triggerExited.Add([&](Ref<Collider> other) { heard.push_back(other ? "out" : "gone"); });
    body.collisionEntered.Add([&](const Collision& collision) {
        heard.push_back("bump");
        EXPECT_THAT(collision.contacts.front().normal, IsNear({0, 0, -1}, 0.01f));
    });
    // Takes the wall away from within its own event. The count must stop at 5, although the run
    // goes on.
    body.collisionStayed.Add([&] {
        if (++stays == 5) wall.SetActive(false);
    });
    Run(1.5f);
    EXPECT_THAT(heard, ElementsAre("in Walker", "out", "bump"));
    EXPECT_EQ(stays, 5);

    heard.clear();
    // The walker moves on by 0.2 in the next 0.05 s, which leaves it inside the area, so what ends
    // the overlap is its destruction.
    area.transform().SetPosition(walker.position());
    Run(0.05f);
    Destroy(walker.sceneObject());
    Run(0.1f);
    EXPECT_THAT(heard, ElementsAre("in Walker", "gone"));
}

TEST_F(PhysicsTest, ACharacterControllerClimbsWhatItMayAndSlidesAlongTheRest) {
    // The obstacle's front is at z = 2. A top at 0.25 is climbed and one at 0.4 is not, and a
    // slope of 20 degrees is walked up while one of 60 is not. Where z is blocked, x still gets
    // its full 1.
    const struct {
        const char* obstacle;
        Vec3 end;
    } cases[] = {
        {"position: [0, 0, 7], scale: [20, 0.5, 10]", {1, 0.25f, 3.9f}},
        {"position: [0, 0, 7], scale: [20, 0.8, 10]", {1, 0, 1.5f}},
        {"position: [0, 0, 7], scale: [20, 9, 10]", {1, 0, 1.5f}},
        {"position: [0, 0, 2], rotation: [-20, 0, 0], scale: [20, 0.01, 10]", {1, 0.68f, 3.78f}},
        {"position: [0, 0, 2], rotation: [-60, 0, 0], scale: [20, 0.01, 10]", {1, 0, 1.7f}},
    };
    for (const auto& [obstacle, end] : cases) {
        SCOPED_TRACE(obstacle);
        LoadScene(fmt::format(R"(
            children:
              - {{name: Obstacle, {}, components: {{BoxCollider: {{}}}}}}
              - {{name: Hero, position: [0, 1, 0], components: {{CharacterController: {{center: [0, 1, 0]}}}}}})",
                              obstacle));
        Box({0, -0.5f, 0}, {30, 1, 30});
        auto& hero = Get<CharacterController>("Hero");
        // From y = 1 this ends in the air at 0.5. The next move is longer than the drop and must
        // stop on the floor.
        hero.Move({0, -0.5f, 0});
        EXPECT_FALSE(hero.isGrounded());
        hero.Move({0, -5, 0});
        for (int frame = 0; frame < 100; ++frame) {
            Step(step);
            // 100 moves add up to 1 along x and 4 along z. The small push down keeps the hero on
            // the ground, also on a step or slope.
            hero.Move({0.01f, -0.02f, 0.04f});
        }
        EXPECT_THAT(hero.transform().position(), IsNear(end, 0.06f));
        EXPECT_TRUE(hero.isGrounded());
        // The velocity is the distance really moved over the frame's time, 0.01 / step, and falls
        // to zero once Move is no longer called.
        EXPECT_NEAR(hero.velocity().x, 0.5f, 0.03f);
        Run(0.1f);
        EXPECT_EQ(hero.velocity(), Vec3{});
    }
}

}  // namespace
}  // namespace engine
