/*
 * Spawns particle systems from YAML fields, lets time pass and checks how many particles live and
 * where, how large and in what colour they are drawn. Play spawns and starts a system, and Look
 * draws it into a Recorder, which keeps a list of what it was asked to draw. Expected values
 * follow from simple motion, such as speed times time.
 */
#include "engine/particles/particle_system.hpp"

#include <fmt/format.h>

#include "support/engine_test.hpp"
#include "support/near.hpp"

namespace engine {
namespace {

using support::IsAt;

struct Drawn {
    Vec3 position;
    Vec3 size;
    Color color;
};

// Geometry and billboards end up in one list, in the order they were added.
struct Recorder final : DrawList {
    void AddGeometry(const Geometry&, const Mat4& matrix, const Surface& surface) override {
        // The last column of the matrix is the position, and the lengths of the other three are
        // the scale along each axis, whatever the rotation.
        drawn.push_back({matrix[3],
                         {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])},
                         surface.albedo});
    }
    void AddBillboard(const Texture*, Vec3 center, Vec2 size, float, Color color) override {
        // A billboard is flat, so its third size is 0.
        drawn.push_back({center, Vec3(size, 0), color});
    }
    void AddQuad(const Quad&) override {}
    Vec3 cameraForward() const override { return Axis::forward; }

    std::vector<Drawn> drawn;
};

class ParticleTest : public support::EngineTest {
protected:
    // fields go inside the component and object holds further lines of the scene object itself,
    // such as its position or children. The name Puff is what paths like "Puff/Smoke" rely on.
    ParticleSystem& Play(const std::string& fields, const std::string& object = "") {
        auto& system = *Spawn("name: Puff\ncomponents: {ParticleSystem: {" + fields + "}}\n" + object)
                            .FindOwn<ParticleSystem>();
        system.Play();
        return system;
    }

    static std::vector<Drawn> Look(const ParticleSystem& system) {
        Recorder recorder;
        system.Draw(recorder);
        return recorder.drawn;
    }
};

TEST_F(ParticleTest, EmitsAsManyAsItsBurstsAndRatesSay) {
    // The lifetime of 9 outlasts the run of 1.25 s, so the count is all that was emitted. Rounds
    // of 0.11 s begin 12 times in that span, some within one frame of 0.25 s. The burst at 2 s is
    // not reached, and the huge rate stops at 1000.
    const std::pair<std::string, int> cases[] = {{"burst: 7", 7},
                                                 {"burst: {0: 2, 0.5: 3, 2: 50}", 5},
                                                 {"rate: 10, duration: 0.55", 5},
                                                 {"rate: 10, duration: 0.1, loop: true", 12},
                                                 {"burst: 1, duration: 0.11, loop: true", 12},
                                                 {"rate: 1e9", 1000}};
    for (const auto& [fields, count] : cases) {
        const ParticleSystem& system = Play("lifetime: 9, " + fields);
        Run(1.25f, 0.25f);
        EXPECT_EQ(system.particleCount(), count) << fields;
    }
}

TEST_F(ParticleTest, IsOverAfterItsDurationAndLeavesTheGamesRandomNumbersAlone) {
    const ParticleSystem& system = Play("burst: {0: 5, 0.25: 5}, lifetime: [0.2, 0.5]");
    // The last burst at 0.25 plus the longest lifetime of 0.5.
    EXPECT_EQ(system.duration(), 0.75f);
    Run(0.8f);
    EXPECT_FALSE(system.isPlaying());
    // The game's generator must still give the first number of its seed, as a fresh one does, so
    // the system may not have drawn from it.
    EXPECT_EQ(Random::Range(0, 1'000'000), RandomSource(options.seed).Range(0, 1'000'000));
}

TEST_F(ParticleTest, PlayStopAndClearReachTheSystemsBelow) {
    ParticleSystem& system =
        Play("burst: 1", "children: [{name: Smoke, components: {ParticleSystem: {rate: 8, loop: true}}}]");
    const auto& smoke = Get<ParticleSystem>("Puff/Smoke");
    Step(0.25f);
    system.Stop();
    Step(0.25f);
    // A rate of 8 gives 2 in the first 0.25 s. After Stop none are added, and those two live on.
    EXPECT_EQ(smoke.particleCount(), 2);
    system.Clear();
    EXPECT_FALSE(smoke.isPlaying());

    system.Play();
    Step(0.25f);
    system.sceneObject().SetActive(false);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticleTest, TakesPlaceTurnAndScaleFromItsObjectAndItsLooksFromItsAge) {
    for (const bool local : {false, true}) {
        ParticleSystem& system =
            Play(fmt::format(R"(burst: 1, spread: 0, speed: 4, size: 1, sizeOverLife: [1, 0], )"
                             R"(colorOverLife: ["#ffffff", "#ffffff00"], local: {})",
                             local),
                 "position: [0, 3, 0]\nrotation: [90, 0, 0]\nscale: 0.5");
        // The system already plays, but the colour comes before the first step and its particle
        // must still take it.
        system.SetStartColor(Colors::red);
        Step(0.25f);
        // Moved after the step, so a local particle is drawn at 8 and any other stays at 0. Speed
        // 4 for 0.25 s at scale 0.5 gives the 0.5 along z, and three quarters of size and alpha
        // are left.
        system.transform().SetPosition({8, 3, 0});
        const Drawn drawn = Look(system).at(0);
        EXPECT_THAT(drawn.position, IsAt(local ? 8 : 0, 3, 0.5));
        EXPECT_THAT(drawn.size, IsAt(0.375, 0.375, 0));
        EXPECT_EQ(drawn.color, Colors::red.WithAlpha(0.75f));
    }
}

TEST_F(ParticleTest, FallsUnderGravityAndComesToRestOnItsFloor) {
    const ParticleSystem& system = Play(
        "burst: 1, speed: 0, gravity: 8, floor: -2, lifetime: 9, mesh: {sphere: 1}, size: 1, stretch: 0.75");
    // Falling at 8 for 0.5 s covers 1 and ends at speed 4. Short frames keep the error of the
    // summed steps small.
    Run(0.5f, 0.005f);
    EXPECT_NEAR(Look(system).at(0).position.y, -1, 0.02f);
    // Speed 4 times stretch 0.75 adds 3 to the length of 1, and the width halves, so the volume
    // stays the same.
    EXPECT_THAT(Look(system).at(0).size, IsAt(0.5, 0.5, 4));
    Run(3);
    EXPECT_NEAR(Look(system).at(0).position.y, -2, 0.01f);
}

TEST_F(ParticleTest, StrewsDustAlongTheWayThatItsObjectMoves) {
    ParticleSystem& system = Play("ratePerDistance: 1, speed: 0, loop: true");
    // This frame at the origin fixes where the way begins. The jump of 2 then leaves one particle
    // per unit along it, and speed 0 keeps them there.
    Step();
    system.transform().SetPosition({2, 0, 0});
    Run(0.1f);
    const auto dust = Look(system);
    ASSERT_EQ(dust.size(), 2u);
    EXPECT_THAT(dust[0].position, IsAt(2, 0, 0));
    EXPECT_THAT(dust[1].position, IsAt(1, 0, 0));
}

}  // namespace
}  // namespace engine
