/*
 * Checks what goes into a built frame by reading its batches of geometry instead of rendered
 * pixels. The fixture spawns one camera, AddQuad puts coloured quads before it, and Draw builds
 * frames and hands back the last view. Quads then boils the batches down to one colour per quad,
 * so that most tests compare short lists of colours. Building a frame does not advance the game:
 * where time or destruction matters, a test calls Step or Run before it draws.
 */
#include "engine/render/graphics.hpp"

#include "engine/assets/assets.hpp"
#include "engine/render/renderer.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Texel red{255, 0, 0, 255};
constexpr Texel green{0, 255, 0, 255};
constexpr Texel blue{0, 0, 255, 255};

class GraphicsTest : public support::EngineTest {
protected:
    // The camera looks down at 45 degrees from (0, 30, -30), straight at the origin where AddQuad
    // places its quads by default. It shows the Default layer alone, and tests find it by its name
    // to move it.
    GraphicsTest() {
        Spawn(
            "{name: Camera, position: [0, 30, -30], rotation: [45, 0, 0], components: {Camera: {layers: "
            "[Default]}}}");
    }

    // The text in more is added to the object's own YAML after its components, so it holds object
    // properties such as "scale: 0" or "layer: UI".
    MeshRenderer& AddQuad(const std::string& material, const std::string& more = "") {
        return *Spawn("{components: {MeshRenderer: {mesh: {quad: 1}, material: " + material + "}}, " + more +
                      "}")
                    .FindOwn<MeshRenderer>();
    }

    // Builds the given number of frames: the loop runs one time fewer, and the return statement
    // builds the last. The result refers into that frame, so copy what must outlast the next call.
    const View& Draw(int frames = 1) {
        while (--frames > 0) graphics().BuildFrame();
        return graphics().BuildFrame().views.back();
    }

    /// The colour of each quad, in drawing order.
    static std::vector<Texel> Quads(const std::vector<Batch>& batches) {
        std::vector<Texel> colors;
        // A quad is two triangles, hence the stride of 6 indices. The colour of its first corner
        // stands for the whole quad, so this suits quads of one plain colour.
        for (const Batch& batch : batches)
            for (std::uint32_t i = 0; i < batch.indexCount; i += 6)
                colors.push_back(
                    batch.geometry->vertices[batch.geometry->indices[batch.firstIndex + i]].albedo);
        return colors;
    }

    // Colours one renderer through a property block, which leaves the material it shares with
    // other quads as it was.
    static void Tint(Renderer& renderer, Color color) {
        PropertyBlock block;
        block.SetColor("_AlbedoColor", color);
        renderer.SetPropertyBlock(block);
    }
};

TEST_F(GraphicsTest, EveryChangeToMergedSceneryShowsInTheNextFrameAndOnlyOnce) {
    auto& moved = AddQuad("'#ff0000'");
    auto& tinted = AddQuad("'#ff0000'");
    auto& hidden = AddQuad("'#0000ff'");
    auto& destroyed = AddQuad("'#0000ff'");
    // A hundred frames without a change come first, so that the edits below strike scenery that
    // has long been at rest. The order is left open because merging may rearrange the quads.
    EXPECT_THAT(Quads(Draw(100).opaque), UnorderedElementsAre(red, red, blue, blue));

    Tint(tinted, {0, 1, 0});
    EXPECT_THAT(Quads(Draw().opaque), UnorderedElementsAre(red, green, blue, blue));
    hidden.SetEnabled(false);
    EXPECT_THAT(Quads(Draw().opaque), UnorderedElementsAre(red, green, blue));
    Destroy(destroyed.sceneObject());
    Step();
    EXPECT_THAT(Quads(Draw().opaque), UnorderedElementsAre(red, green));
    // At x = 500 the quad is far outside the view, so its colour must vanish, and no copy may stay
    // behind at the old place.
    moved.transform().SetPosition({500, 0, 0});
    EXPECT_THAT(Quads(Draw().opaque), ElementsAre(green));

    hidden.SetEnabled(true);
    // The assertion is repeated for 700 frames to catch a quad that is lost or drawn twice when it
    // settles back into the scenery. ASSERT ends the test at the first bad frame.
    for (int frame = 0; frame < 700; ++frame)
        ASSERT_THAT(Quads(Draw().opaque), UnorderedElementsAre(green, blue));
    EXPECT_THAT(Draw().shadows.moving, IsEmpty());
}

TEST_F(GraphicsTest, SceneryAndItsShadowsAreLeftAloneWhileOthersMoveAndTheCameraDrifts) {
    AddQuad("'#ff0000'");
    // The batch is a copy but its geometry is still the shared one, so reading the revision
    // through it after the loop shows whether that geometry was changed in between.
    const Batch scenery = Draw().opaque.at(0);
    const std::uint32_t uploaded = scenery.geometry->revision;
    const std::uint32_t shadows = Draw().shadows.stillRevision;

    auto& walker = AddQuad("'#0000ff'");
    for (int frame = 1; frame <= 100; ++frame) {
        // Walker and camera both move 0.01 a frame, 1 unit in all. The red quad must stay out of
        // the moving shadows throughout.
        walker.transform().SetPosition({frame * 0.01f, 0, 0});
        At("Camera").transform().SetPosition({frame * 0.01f, 30, -30});
        ASSERT_THAT(Quads(Draw().shadows.moving), ElementsAre(blue));
    }
    EXPECT_EQ(scenery.geometry->revision, uploaded);
    EXPECT_EQ(Draw().shadows.stillRevision, shadows);

    // A jump from x = 1 to x = 20 goes beyond what the still shadows may sit out, so they must be
    // made anew.
    At("Camera").transform().SetPosition({20, 30, -30});
    EXPECT_NE(Draw().shadows.stillRevision, shadows);
}

TEST_F(GraphicsTest, SeparateMeshesColoursAndRampsShareOneDrawCall) {
    Draw();
    // A deque does not move its elements when it grows, so the textures already given to property
    // blocks keep their addresses. A vector could reallocate under them.
    std::deque<Texture> ramps;
    for (int i = 0; i < 40; ++i) {
        PropertyBlock block;
        block.SetColor("_AlbedoColor", {i / 40.0f, 1, 1});
        block.SetTexture("_BaseMap", ramps.emplace_back(1, 2));
        AddQuad("'#ffffff'").SetPropertyBlock(block);
    }
    EXPECT_EQ(Draw().opaque.size(), 1u);
    EXPECT_EQ(Draw(100).opaque.size(), 1u);

    // The first quad's tint is (0, 1, 1), which leaves pure green and pure blue unchanged. Row 0
    // is the bottom of the ramp, so the corners below y = 0 must turn green and the others blue.
    ramps[0].SetPixel(0, 0, {0, 1, 0});
    ramps[0].SetPixel(0, 1, {0, 0, 1});
    ramps[0].Apply();
    for (const Vertex& vertex : Draw().opaque.front().geometry->vertices)
        EXPECT_EQ(vertex.albedo, vertex.position.y < 0 ? green : blue);
}

TEST_F(GraphicsTest, WhatCannotBeSeenIsLeftOutAndWhatIsSeeThroughComesFarthestFirst) {
    // The first three quads must be left out: one is fully transparent, one has no size and one is
    // on a layer the camera does not show. The red quad is flattened only along its own normal, so
    // it stays visible.
    Tint(AddQuad("'#ffffff'"), Colors::clear);
    AddQuad("'#ffffff'", "scale: 0");
    AddQuad("'#ffffff'", "layer: UI");
    AddQuad("'#ff0000'", "scale: [1, 1, 0]");
    AddQuad("'#00ff0080'", "position: [0, 0, -1]");
    AddQuad("'#0000ff80'", "position: [0, 0, 1]");
    // The sprite is the farthest of the blended things, yet its drawOrder of 1 puts it after both
    // quads, whose order goes by distance alone.
    Spawn("{position: [0, 0, 5], components: {SpriteRenderer: {color: '#ff0000', drawOrder: 1}}}");

    const View& view = Draw();
    EXPECT_THAT(Quads(view.opaque), ElementsAre(red));
    EXPECT_THAT(Quads(view.blended), ElementsAre(Texel(0, 0, 255, 128), Texel(0, 255, 0, 128), red));
}

TEST_F(GraphicsTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndSurvivesASwap) {
    WriteAsset("paints", "{Red: '#ff0000', Blue: {color: '#0000ff'}}");
    auto& renderer = AddQuad("paints#Red");
    AddQuad("paints#Red");
    // Asking for material() gives this renderer a material of its own, so the green set below must
    // not reach the second quad that uses paints#Red.
    const Ref<Material> own = renderer.material();
    own->SetColor("_AlbedoColor", {0, 1, 0});
    EXPECT_THAT(Quads(Draw().opaque), UnorderedElementsAre(red, green));

    renderer.SetSharedMaterials({assets().Load<Material>("paints#Blue")});
    EXPECT_THAT(Quads(Draw().opaque), UnorderedElementsAre(red, blue));
    // The swap replaces the green by the new shared blue, yet material() still answers with the
    // same object, so a reference held from before the swap stays good.
    EXPECT_EQ(renderer.material(), own);
    EXPECT_THROW(own->SetColor("_Albedo", {}), std::invalid_argument);
}

TEST_F(GraphicsTest, ATrailFadesAwayAndAReusedOneDoesNotReachBack) {
    SceneObject& ball = Spawn("components: {TrailRenderer: {time: 0.5}}");
    const auto fly = [&](float from) {
        for (int frame = 0; frame < 4; ++frame) {
            ball.transform().SetPosition({from + frame, 0, 0});
            Step();
        }
    };
    fly(0);
    // Four positions, one per step, are joined by three quads.
    EXPECT_EQ(Quads(Draw().blended).size(), 3u);
    // Switching the object off and on must empty the trail. Otherwise a quad would join x = 3 to x
    // = -5 and the count below would exceed three.
    ball.SetActive(false);
    ball.SetActive(true);
    fly(-5);
    EXPECT_EQ(Quads(Draw().blended).size(), 3u);
    Run(0.6f);
    EXPECT_THAT(Draw().blended, IsEmpty());
}

}  // namespace
}  // namespace engine
