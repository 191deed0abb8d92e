/*
 * Checks the meshes that YAML descriptions produce: their volume and size, how copies are placed
 * and coloured, and which descriptions are refused. Load writes a description as a new asset and
 * loads it through the asset store, the way game data would be loaded. The tests then measure the
 * resulting pieces, one piece per material, or match the text of the error. Expected volumes come
 * from the usual solid formulas.
 */
#include "engine/render/mesh.hpp"

#include <span>

#include "engine/assets/assets.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class MeshTest : public support::EngineTest {
protected:
    // The counter gives each description a path of its own, so a test may hold several meshes at
    // once without one file replacing another.
    const Mesh& Load(const std::string& yaml) {
        const std::string path = "mesh" + std::to_string(++_count);
        WriteAsset(path, yaml);
        return assets().Load<Mesh>(path);
    }

    /// Each YAML with a pattern that its refusal must contain.
    void ExpectRefused(std::span<const std::pair<const char*, const char*>> cases) {
        // The second text of a pair is a regular expression, so a case can ask for a line number
        // and a phrase with anything between them.
        for (const auto& [yaml, message] : cases)
            EXPECT_THAT([&] { Load(yaml); },
                        testing::ThrowsMessage<DataError>(testing::ContainsRegex(message)))
                << yaml;
    }

private:
    int _count = 0;
};

/// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const Geometry& geometry) {
    // Adds up the signed tetrahedra between the origin and each triangle, dot(a, cross(b, c)) / 6.
    // A triangle that faces inward counts with the wrong sign and lowers the sum.
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) {
            // The shift by 1 does not alter the volume of a closed surface. Without it a face in a
            // plane through the origin would add nothing, and a hole there would go unnoticed.
            return geometry.vertices[geometry.indices[i + n]].position + 1.0f;
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, EverySolidShapeIsClosedFacesOutwardAndFillsItsSize) {
    // Each case gives the description, the size of its extent and its volume. The torus is 8
    // across with a tube 2 thick, so its radii are 3 and 1 and its volume is 2 * pi^2 * 3 * 1 =
    // 59.2. The box with corner 1 loses 4 - pi from its 16 square units, which leaves 15.14. The
    // mirrored box makes two, reaching from x = -2.5 to 2.5.
    const std::tuple<const char*, Vec3, float> cases[] = {
        {"{box: [1, 2, 3], round: 0}", {1, 2, 3}, 6},
        {"{box: 2, round: 0.5}", {2, 2, 2}, 6.88f},
        {"{box: [4, 1, 4], round: 0, corner: 1}", {4, 1, 4}, 15.14f},
        {"{sphere: [2, 4, 6], sides: 48}", {2, 4, 6}, 25.13f},
        {"{capsule: [2, 5], sides: 48}", {2, 5, 2}, 13.61f},
        {"{cylinder: [2, 3], sides: 48}", {2, 3, 2}, 9.42f},
        {"{cone: [2, 3], round: 0, sides: 48, faceted: true}", {2, 3, 2}, 3.14f},
        {"{torus: [8, 2], sides: 48}", {8, 2, 8}, 59.2f},
        {"{lathe: [[0, 0], [1, 0], [1, 2], [0, 2]], sides: 48}", {2, 2, 2}, 6.28f},
        {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", {2, 2, 1}, 3},
        {"{box: 1, round: 0, at: [2, 0, 0], mirror: x}", {5, 1, 1}, 2},
    };
    for (const auto& [yaml, size, volume] : cases) {
        SCOPED_TRACE(yaml);
        const Mesh& mesh = Load(yaml);
        // Flat sides cut inside the true curve: a circle of 48 sides has about 0.3% less area. The
        // tolerance of 2.5% allows for that in both directions of a curved shape.
        EXPECT_NEAR(Volume(mesh.pieces()[0]), volume, volume * 0.025f);
        EXPECT_LT(glm::distance(mesh.extent().size(), size), 0.04f);
    }
}

TEST_F(MeshTest, CopiesStepAndTurnAndTakeTheirColoursInTurn) {
    // The box stands on its base, from y = 0 to 2, and takes its colour from outside. The sphere
    // names its own colour and material 1, which puts it into a second piece.
    WriteAsset("post",
               "[{box: [1, 2, 1], round: 0, base: [0, 0, 0]}, {sphere: 1, at: [0, 2, 0], color: '#00ff00', "
               "material: 1}]");
    // The three copies stand at x = 0, 10 and 20. With two colours for three copies the list
    // starts again, giving red, blue, red.
    const Mesh& fence =
        Load("{mesh: post, at: [0, 0, 5], repeat: 3, step: [10, 0, 0], colors: ['#ff0000', '#0000ff']}");

    ASSERT_EQ(fence.pieces().size(), 2u);
    EXPECT_EQ(fence.pieces()[0].extent.min, Vec3(-0.5f, 0, 4.5f));
    EXPECT_EQ(fence.pieces()[0].extent.max, Vec3(20.5f, 2, 5.5f));
    for (const Vertex& vertex : fence.pieces()[0].vertices) {
        const bool isMiddle = std::abs(vertex.position.x - 10) < 1;
        EXPECT_EQ(vertex.albedo, isMiddle ? Texel(0, 0, 255, 255) : Texel(255, 0, 0, 255));
    }
    // A colour written on the part itself wins over the colours handed out to the copies.
    EXPECT_EQ(fence.pieces()[1].vertices[0].albedo, Texel(0, 255, 0, 255));

    // The second copy is turned by 90 degrees around the origin, not around its own centre, which
    // carries it from (0, 0, 5) to (5, 0, 0). Hence both x and z reach 5.5.
    const Extent quarter = Load("{box: 1, at: [0, 0, 5], repeat: 2, turn: [0, 90, 0]}").extent();
    EXPECT_LT(glm::distance(quarter.max, Vec3(5.5f, 0.5f, 5.5f)), 1e-3f);
}

TEST_F(MeshTest, ABrokenPartIsRefusedWithItsLine) {
    WriteAsset("loop", "- {box: 1}\n- {mesh: loop}");
    const std::pair<const char*, const char*> cases[] = {
        {"- {box: 1}\n- {at: 1}", ":2.*a part is one shape"},
        {"{box: 1, sphere: 1}", ":1.*a part is one shape"},
        {"{box: [1, 0, 1]}", "box.*above 0"},
        {"{prism: [[0, 0], [1, 1]]}", "prism.*too few points"},
        {"{box: 1, colour: '#ffffff'}", "colour"},
        {"{mesh: loop}", "loop.yaml:2.*part of itself"},
    };
    ExpectRefused(cases);
}

// Copies multiply down the parts and through named meshes: a few lines could ask for billions of triangles.
TEST_F(MeshTest, AMeshWhoseCopiesMakeTooManyTrianglesIsRefusedAtThePartThatGoesPast) {
    // One copy of tiles makes 128 * 128 * 2 = 32768 triangles, which fits by itself.
    WriteAsset("tiles", "{plane: 1, repeat: 128, rows: 128}");
    // A lathe profile on the axis encloses nothing, so this mesh has many copies but no triangles.
    WriteAsset("specks", "{lathe: [[0, 0], [0, 1]], repeat: 128, rows: 128}");
    // The first case goes past the limit at its outer part, 32768 * 128 * 128 = 536870912, and is
    // refused there before the last repeat counts. A mirror doubles the count, and the parts of a
    // list are added together: 65536 + 65536 = 131072.
    const std::pair<const char*, const char*> cases[] = {
        {"parts:\n"
         "  - parts:\n"
         "      - {plane: 1, repeat: 128, rows: 128}\n"
         "    repeat: 128\n"
         "    rows: 128\n"
         "repeat: 128",
         ":2: parts: with every copy it makes 536870912 triangles, more than the 100000 that a mesh may "
         "have"},
        {"{mesh: tiles, repeat: 4}", ":1: with every copy it makes 131072 triangles"},
        {"{mesh: tiles, repeat: 2, mirror: x}", ":1: with every copy it makes 131072 triangles"},
        {"- {mesh: tiles, repeat: 2}\n- {mesh: tiles, repeat: 2}", ":1: with every copy it makes 131072"},
        // A shape that makes no triangle still costs its place in the bake.
        {"{mesh: specks, repeat: 128, rows: 128}", ":1: with every copy it makes 268435456 triangles"},
    };
    ExpectRefused(cases);

    // Three copies come to 98304 triangles, just within the limit, so the refusals above are not
    // simply due to repeating a named mesh.
    EXPECT_EQ(Load("{mesh: tiles, repeat: 3}").root()->triangles, 98'304);
}

}  // namespace
}  // namespace engine
