/*
 * Renders small scenes without a window and compares single pixels with expected colours. The
 * fixture supplies a camera and a light, each test spawns its objects, and ColorAt captures a new
 * frame for each question, so a change made between two checks shows in the second. Positions are
 * given in world units, which only fit the pixels as long as the screen size and the camera keep
 * the fixture's scale.
 */
#include "platform/offscreen.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/application.hpp"
#include "support/engine_test.hpp"
#include "support/pixels.hpp"

namespace platform {
namespace {

using namespace engine;
using support::Shows;

/// Looks along z at 10 x 10 units round the origin, at 10 pixels a unit, with black behind.
class OffscreenTest : public support::EngineTest {
protected:
    OffscreenTest() {
        screen().size = {100, 100};
        Spawn(
            "{name: Camera, position: [0, 0, -20], components: {Camera: {orthographic: true, layers: "
            "[Default]}}}");
        // Ambient 0x40 and sun 0x80 add up to 0xc0, the level that the lit surfaces facing the
        // camera are expected to show below.
        Spawn(
            "{name: Light, components: {Light: {direction: [0, 20], sky: '#404040', ground: '#404040', sun: "
            "'#808080', background: '#000000'}}}");
    }

    // The origin lies at pixel 50, so x = 3 reads column 80 and y = 1 reads row 60. Both must stay
    // from -5 to just under 5 to hit the picture.
    Color ColorAt(float x, float y) {
        return offscreen.Capture().GetPixel(Truncate(50 + x * 10), Truncate(50 + y * 10));
    }

    Offscreen offscreen;
};

TEST_F(OffscreenTest, ShadowsFollowTheirCastersAndCanBeTurnedOff) {
    // Seen from straight above, the second argument of ColorAt stands for world z.
    At("Camera").transform().SetPosition({0, 20, 0});
    At("Camera").transform().SetWorldAngles({90, 0, 0});
    Spawn("components: {Light: {direction: [45, 90], sky: '#404040', sun: '#909090'}}");
    Spawn("components: {MeshRenderer: {mesh: {plane: 20, gloss: 0}}}");
    // At 45 degrees a box 3 units up throws its shadow 3 units sideways, to x = 3, where only the
    // sky's #404040 is left.
    SceneObject& caster = Spawn("{position: [0, 3, 0], components: {MeshRenderer: {mesh: {box: 1}}}}");
    EXPECT_THAT(ColorAt(3, 0), Shows("#404040"));
    EXPECT_THAT(ColorAt(-3, 0), Shows("#bfbfbf"));

    // Two units along z move the shadow from (3, 0) to (3, 2), and the old place must be lit
    // again.
    caster.transform().SetPosition({0, 3, 2});
    EXPECT_THAT(ColorAt(3, 0), Shows("#bfbfbf"));
    EXPECT_THAT(ColorAt(3, 2), Shows("#404040"));

    graphics().shadows = false;
    EXPECT_THAT(ColorAt(3, 2), Shows("#bfbfbf"));
}

TEST_F(OffscreenTest, MaterialsGlowBlendAndHideWhatIsBehind) {
    const auto add = [&](const std::string& position, const std::string& material) {
        Spawn("{position: " + position +
              ", components: {MeshRenderer: {castShadows: false, mesh: {quad: 2, gloss: 0}, material: " +
              material + "}}}");
    };
    add("[-3, 0, 0]", "{color: '#ff0000', emission: '#000080'}");
    // Farther from the camera than the opaque quad, so it must leave no green. The front one shows
    // lit red 0xc0 plus its own blue glow 0x80.
    add("[-3, 0, 1]", "'#00ff0080'");
    add("[3, 0, 0]", "{color: '#ff0000', lit: false}");
    // Nearer than the red quad, so it blends over it: alpha 0x80 is about 0.502, which leaves 127
    // of red and adds 128 of green, or #7f8000.
    add("[3, 0, -1]", "{color: '#00ff0080', lit: false}");
    EXPECT_THAT(ColorAt(-3, 0), Shows("#c00080"));
    EXPECT_THAT(ColorAt(3, 0), Shows("#7f8000"));
}

TEST_F(OffscreenTest, ManyMovingCopiesAreOneInstancedCallAndKeepTheirColours) {
    graphics().shadows = false;
    offscreen.Capture();
    // The original lies far outside the 10 units in view, so the count below is of the 25 copies
    // alone.
    const auto& first =
        *Spawn("{position: 99, components: {MeshRenderer: {mesh: {box: 0.9, round: 0.2, gloss: 0}}}}")
             .FindOwn<MeshRenderer>();
    for (int i = 0; i < 25; ++i) {
        PropertyBlock block;
        // Copy 7 lands at x = 7 % 5 = 2 and y = 7 / 5 = 1, where red is expected; its neighbour at
        // (3, 1) is copy 8 and blue.
        block.SetColor("_AlbedoColor", i == 7 ? Colors::red : Color{0, 0, 1});
        Instantiate(first, {.position = Vec3(i % 5, i / 5, 0)}).SetPropertyBlock(block);
    }
    EXPECT_EQ(graphics().BuildFrame().views[0].opaque.at(0).instances.size(), 25u);
    EXPECT_THAT(ColorAt(2, 1), Shows("#c00000"));
    EXPECT_THAT(ColorAt(3, 1), Shows("#0000c0"));
    EXPECT_LE(offscreen.drawCalls(), 2);
}

TEST_F(OffscreenTest, DrawingsAndRenderTexturesStandUprightAtAnyRenderScale) {
    // Only the upper left quarter is painted, so a picture flipped either way puts the red in the
    // wrong place.
    assetsFolder.Write("flag.svg",
                       "<svg width='8' height='8'><rect width='4' height='4' fill='#ff0000'/></svg>");
    WriteAsset("mirror", "{class: RenderTexture, size: 32}");
    // The main camera shows the Default layer alone, so this sprite can reach the screen only by
    // way of the mirror texture.
    Spawn("{layer: UI, components: {SpriteRenderer: {sprite: flag.svg, size: 10}}}");
    Spawn(
        "{position: [0, 0, -5], components: {Camera: {orthographic: true, layers: [UI], drawsInto: "
        "mirror}}}");
    Spawn("components: {SpriteRenderer: {sprite: mirror, size: 8}}");
    // Lies behind the mirror and shows through wherever the mirror is transparent.
    Spawn("{position: [0, 0, 1], components: {SpriteRenderer: {color: '#0000ff', size: 10}}}");
    for (const float scale : {1.0f, 0.65f}) {
        graphics().SetRenderScale(scale);
        EXPECT_THAT(ColorAt(-2, 2), Shows("#ff0000"));
        EXPECT_THAT(ColorAt(-2, -2), Shows("#0000ff"));
        // Outside the mirror, which ends at 4, but inside the backdrop, so the scaled picture must
        // still fill the screen up to its corner.
        EXPECT_THAT(ColorAt(4.8f, 4.8f), Shows("#0000ff"));
    }
}

TEST_F(OffscreenTest, AMaskLetsASpriteShowOnlyWhereTheMaskIsOpaque) {
    assetsFolder.Write("corner.svg",
                       "<svg width='8' height='8'><rect width='4' height='4' fill='#ff0000'/></svg>");
    assetsFolder.Write("blue.svg",
                       "<svg width='8' height='8'><rect width='8' height='8' fill='#0000ff'/></svg>");
    // Without a sprite the mask cuts a plain white square, whose colour shows that the red of the
    // mask file is not used. The sprite spans x from -4.5 to -0.5, so its opaque quarter lies left
    // of -2.5 and above 0.
    Spawn("{position: [-2.5, 0, 0], components: {SpriteRenderer: {mask: corner.svg, size: 4}}}");
    Spawn(
        "{position: [2.5, 0, 0], components: {SpriteRenderer: {sprite: blue.svg, mask: corner.svg, size: "
        "4}}}");
    EXPECT_THAT(ColorAt(-3.5f, 1), Shows("#ffffff"));
    EXPECT_THAT(ColorAt(-1.5f, -1), Shows("#000000"));
    EXPECT_THAT(ColorAt(1.5f, 1), Shows("#0000ff"));
    EXPECT_THAT(ColorAt(3.5f, -1), Shows("#000000"));
}

TEST_F(OffscreenTest, DrawingsShownSmallBlendTheirDetailOnEverySide) {
    // Sprites shown a few times smaller than their texels: red and blue stripes of one unit, and plain blue
    // on odd sides, whose smaller levels must still all be there.
    const struct {
        Vec2Int size;
        const char* stripes;
        float x;
        const char* shows;
    } drawings[] = {{{64, 64}, "#ff0000", -3, "#800080"}, {{45, 27}, "#0000ff", 3, "#0000ff"}};
    for (const auto& drawing : drawings) {
        std::string text =
            fmt::format("<svg width='{0}' height='{1}'><rect width='{0}' height='{1}' fill='#0000ff'/>",
                        drawing.size.x, drawing.size.y);
        // Every second column is painted over, so red and blue cover half each and average to
        // #800080. At 2.5 units, or 25 pixels, 64 columns leave more than two to a pixel.
        for (int x = 0; x < drawing.size.x; x += 2)
            text += fmt::format("<rect x='{}' width='1' height='{}' fill='{}'/>", x, drawing.size.y,
                                drawing.stripes);
        const std::string file = fmt::format("drawing{}.svg", drawing.size.x);
        assetsFolder.Write(file, text + "</svg>");
        Spawn(
            fmt::format("{{position: [{}, 0, 0], components: {{SpriteRenderer: {{sprite: {}, size: 2.5}}}}}}",
                        drawing.x, file));
    }
    for (const auto& drawing : drawings) EXPECT_THAT(ColorAt(drawing.x, 0), Shows(drawing.shows));
}

TEST_F(OffscreenTest, EdgesAreSmoothAndNoCameraMeansBlack) {
    Spawn("{rotation: [0, 0, 20], components: {SpriteRenderer: {size: 4}}}");
    // Counts texels that are neither black nor white; a hard edge would give none of them.
    const auto isGrey = [](Texel texel) { return texel.r > 40 && texel.r < 215; };
    EXPECT_GT(std::ranges::count_if(offscreen.Capture().texels(), isGrey), 60);
    // A capture without a camera must still give a picture, not the one before.
    At("Camera").SetActive(false);
    EXPECT_THAT(ColorAt(0, 0), Shows("#000000"));
}

}  // namespace
}  // namespace platform
