/*
 * Draws small canvases offscreen and compares single pixels with the expected colours. Show builds
 * a scene from one object's description, runs a frame and keeps the picture, which Expect then
 * probes at places counted in pixels from the middle, with y upwards. The last test counts draw
 * calls instead.
 */
#include <fmt/format.h>

#include "engine/runtime/application.hpp"
#include "engine/scene/scene_loader.hpp"
#include "platform/offscreen.hpp"
#include "support/engine_test.hpp"

namespace platform {
namespace {

using namespace engine;

/// Draws on a black screen of 540 x 960, where a pixel is two canvas units.
class CanvasPassTest : public support::EngineTest {
protected:
    struct Probe {
        Vec2Int fromMiddle;
        std::string_view color;
    };

    void Show(std::string_view object) {
        LoadScene(fmt::format("children: [{{components: {{Canvas: }}, children: [{}]}}]", object));
        Step();
        // The capture follows a step, so that the new objects have had a frame before they are
        // drawn.
        picture = offscreen.Capture();
    }

    std::string ColorAt(Vec2Int fromMiddle) const {
        const Texel texel = Texel::From(picture->GetPixel(270 + fromMiddle.x, 480 + fromMiddle.y));
        return fmt::format("{:02x}{:02x}{:02x}", texel.r, texel.g, texel.b);
    }

    void Expect(std::initializer_list<Probe> probes) const {
        for (const auto& [place, color] : probes)
            EXPECT_EQ(ColorAt(place), color) << place.x << ", " << place.y;
    }

    Offscreen offscreen;
    Ref<const Texture> picture;
};

TEST_F(CanvasPassTest, AShapeHasRoundCornersABorderALipAndNoSeams) {
    // 802 units are 401 pixels, so the edges lie 200.5 from the middle. The border of 20 units
    // covers 190.5 to 200.5, and the lip the 20 pixels above it at the bottom, so -195 is green
    // and -180 blue.
    Show(R"({components: {RectTransform: {size: 802}, ShapeImage:
        {color: "#ff0000", radius: 100, border: 20, borderColor: "#00ff00", lip: 40, lipColor: "#0000ff"}}})");
    Expect({{{195, 195}, "000000"}, {{195, 0}, "00ff00"}, {{0, -195}, "00ff00"}, {{0, -180}, "0000ff"}});
    // The edge is at 270 + 200.5 = 470.5, the middle of pixel 470, which is therefore half
    // covered.
    EXPECT_NEAR(picture->GetPixel(470, 480).g, 0.5f, 0.05f) << "the edge runs through this pixel's middle";
    // Walks up the middle and along a diagonal to find seams between the shape's parts. It starts
    // at -160 to stay clear of the lip, which ends at -170.5.
    for (int step = -160; step < 174; ++step) Expect({{{step, step}, "ff0000"}, {{0, step}, "ff0000"}});
}

TEST_F(CanvasPassTest, ARingFillsClockwiseFromTheTop) {
    const auto ring = [](float amount) {
        return fmt::format(
            "{{components: {{RectTransform: {{size: 400}}, "
            "ShapeImage: {{radius: 999, ring: 60, fill: Radial, fillAmount: {}}}}}}}",
            amount);
    };
    Show(ring(0.25f));
    // The ring reaches from 70 to 100 pixels: (60, 60) is 85 away and lies on it, (30, 30) is 42
    // away and lies in the hole.
    Expect({{{60, 60}, "ffffff"}, {{30, 30}, "000000"}, {{60, -60}, "000000"}, {{-60, 60}, "000000"}});
    Show(ring(0.75f));
    Expect({{{0, -85}, "ffffff"}, {{-60, -60}, "ffffff"}, {{-60, 60}, "000000"}});
}

TEST_F(CanvasPassTest, ACutOutCoversEveryCornerEvenlyAndLeavesItsCircle) {
    Show(R"({components: {RectTransform: {size: 200}, CutOut: {color: "#ffffff80"}}})");
    Expect({{{0, 0}, "000000"}, {{-45, 0}, "000000"}, {{-270, -480}, "808080"}, {{269, 479}, "808080"}});
    // The diagonal leaves the object's own square at 50. Since the colour is half transparent,
    // parts that overlapped there would show up brighter.
    for (int step = 42; step < 100; ++step) Expect({{{step, step}, "808080"}});
}

TEST_F(CanvasPassTest, TextHasItsOutlineAndAMaskCutsIt) {
    Show(R"({components: {RectTransform: {size: [400, 100]}, Mask: }, children: [{components:
        {Text: {text: I, size: 400, shrinkToFit: false, outline: 30, outlineColor: "#ff0000"}}}]})");
    // The mask is 50 pixels high, so the letter is visible at 20 above the middle and cut off at
    // 30.
    Expect({{{0, 20}, "ffffff"},
            {{22, 0}, "ff0000"},
            {{-22, 0}, "ff0000"},
            {{40, 0}, "000000"},
            {{0, 30}, "000000"}});
}

TEST_F(CanvasPassTest, AHudAShopAndWorldBubblesTakeFewCalls) {
    options.assetsFolder = support::SourceFolder() / "tests/data/canvas";
    // The new assets folder takes effect with the restart.
    Restart();
    Service<SceneLoader>().Load("Canvas");
    Step();
    offscreen.Capture();
    // The lower bound catches a scene that is barely drawn, the upper one a loss of batching.
    EXPECT_THAT(offscreen.drawCalls(), testing::AllOf(testing::Ge(12), testing::Le(25)));
}

}  // namespace
}  // namespace platform
