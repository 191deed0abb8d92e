/*
 * Checks the batches the canvas system produces: how many there are, their shading, and the
 * position, colour and texture point of their vertices. A test spawns a canvas from scene text,
 * changes an element and draws again, comparing the two results. Vertex positions run from -1 to 1
 * across the screen, so tests convert them back to pixels where these matter.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/canvas_test.hpp"
#include "engine/ui/image.hpp"
#include "support/pointer.hpp"

namespace engine {
namespace {

using enum CanvasShading;
using testing::ElementsAre;

struct CanvasDrawingTest : CanvasTest {
    // Draws afresh on every call, so it reflects changes made since the last one. One entry stands
    // for one batch, in drawing order.
    static std::vector<CanvasShading> Calls() {
        std::vector<CanvasShading> calls;
        for (const CanvasBatch& batch : canvasSystem().Draw().batches) calls.push_back(batch.shading);
        return calls;
    }

    // Throws when nothing is drawn, which fails the test instead of reading past the end.
    static CanvasVertex FirstVertex() { return canvasSystem().Draw().batches.at(0).vertices.at(0); }
};

TEST_F(CanvasDrawingTest, ElementsShareCallsUnlessThatWouldChangeWhatLiesOnTop) {
    WriteAsset("pill", R"(
      params: {at: 0}
      components: {RectTransform: {position: $at, size: [200, 80]}, ShapeImage: {radius: 40, shadow: 10}}
      children: [{components: {Text: {text: "12", outline: 4}}}])");
    SpawnCanvas(R"(
      - {template: pill}
      - {template: pill, with: {at: [0, 200]}}
      - {template: pill, with: {at: [0, 5000]}}
      - {name: Last, template: pill, with: {at: [0, 400]}})");
    // The pills do not overlap, so all shapes can go before all texts. The one at 5000 lies far
    // outside the 1920 units of height and must not add a call.
    EXPECT_THAT(Calls(), ElementsAre(Shape, Glyph));

    // Now the last pill covers part of the first, so its shape has to be drawn after the first
    // one's text and the calls can no longer be merged.
    Get<RectTransform>("Ui/Last").SetAnchoredPosition({20, 20});
    EXPECT_THAT(Calls(), ElementsAre(Shape, Glyph, Shape, Glyph));
}

TEST_F(CanvasDrawingTest, ALargePanelHasAPlainMiddleAndWhatCannotBeSeenCostsNothing) {
    SpawnCanvas(R"(
      - {components: {Image: {color: "#00000000"}}}
      - {components: {CanvasGroup: {alpha: 0}, Text: {text: Faded}}}
      - {scale: 0, components: {Text: {text: Shrunk}}}
      - {name: Panel, components: {ShapeImage: {radius: 40, shadow: 30}}})");
    // The panel's rounded, shadowed rim needs the Shape shading, while its middle is filled by
    // Plain. The three invisible elements add no batch.
    EXPECT_THAT(Calls(), ElementsAre(Shape, Plain));
    At("Ui/Panel").SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre());
}

TEST_F(CanvasDrawingTest, AButtonsChildrenSinkAndGreyWithoutItsTransformMoving) {
    SpawnCanvas(R"(
      - name: Buy
        components: {RectTransform: {size: 80}, Button: }
        children: [{components: {ShapeImage: {color: "#ff0000"}}}])");
    const CanvasVertex resting = FirstVertex();
    // Red sits in the lowest byte and alpha in the highest.
    EXPECT_EQ(resting.color, 0xff0000ff);

    support::Pointer().Press({540, 960});
    // The first vertex moves right, towards the centre, as the child shrinks. The change exists in
    // the drawn vertices alone: the button's scale stays 1.
    EXPECT_GT(FirstVertex().position.x, resting.position.x);
    EXPECT_EQ(FirstVertex().color, 0xff0000e0);
    EXPECT_EQ(At("Ui/Buy").transform().localScale(), Vec3(1));

    Get<Button>("Ui/Buy").interactable = false;
    const Vec4 grey = glm::unpackUnorm4x8(FirstVertex().color);
    EXPECT_EQ(Vec3(grey), Vec3(grey.x));
}

TEST_F(CanvasDrawingTest, ASpriteKeepsItsShapeIsCutByItsFillAndSlicedAtItsBorders) {
    SpawnCanvas(R"(
      - {name: Icon, components: {RectTransform: {size: [400, 100]}, Image: {fillAmount: 0.5}}}
      - {name: Frame, components: {RectTransform: {anchor: BottomLeft, size: 300}, Image: {slice: 10}}})");
    Texture sprite(40, 40);
    Get<Image>("Ui/Icon").sprite = Get<Image>("Ui/Frame").sprite = sprite;

    const auto vertices = canvasSystem().Draw().batches.at(0).vertices;
    const auto pixelX = [&](int vertex) { return std::round((vertices.at(vertex).position.x + 1) * 540); };
    // One quad for the icon, then nine for the sliced frame.
    EXPECT_EQ(vertices.size(), 4u + 9 * 4);
    // The square sprite fits into 400 by 100 as 100 by 100, centred from 490 to 590; half the fill
    // cuts it at 540. Vertex 7 closes the frame's corner piece, 10 pixels wide.
    EXPECT_THAT((std::array{pixelX(0), pixelX(3), pixelX(7)}), ElementsAre(490, 540, 10));
    EXPECT_EQ(vertices[3].point, Vec2(0.5f, 1));
    // A border of 10 in a sprite of 40 pixels ends at 0.25.
    EXPECT_EQ(vertices[7].point, Vec2(0.25f, 0.25f));
}

}  // namespace
}  // namespace engine
