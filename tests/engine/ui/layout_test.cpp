/*
 * Checks where rectangles end up on screen. Each test spawns a canvas from scene text, lets a step
 * lay it out and compares the result with a "left bottom width height" string, with y pointing up.
 * Positions and sizes in the scene text are canvas units, which equal pixels only at the reference
 * size of 1080 by 1920; tests that resize the screen work at half that scale.
 */
#include "engine/ui/layout.hpp"

#include "engine/ui/canvas_test.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace engine {
namespace {

struct LayoutTest : CanvasTest {};

TEST_F(LayoutTest, AnchorsMarginsAndPivotsPlaceARectangle) {
    // Without a pivot of its own a rectangle takes its anchor's: TopLeft at [10, -20] puts the top
    // left corner at (10, 1900), so the bottom is 1800. With pivot 0.5 the centre sits on the
    // corner instead, and half of it hangs outside. Four margins read left, bottom, right, top;
    // two read horizontal, vertical.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{size: [200, 100]}", "440 910 200 100"},
        {"{anchor: TopLeft, position: [10, -20], size: 100}", "10 1800 100 100"},
        {"{pivot: 0.5, anchor: TopLeft, size: 100}", "-50 1870 100 100"},
        {"{anchor: BottomRight, margin: 30, size: 100}", "950 30 100 100"},
        {"{anchor: Stretch, margin: [10, 20, 30, 40]}", "10 20 1040 1860"},
        {"{anchor: StretchTop, margin: [40, 10], size: [0, 200]}", "40 1710 1000 200"},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25]}", "540 0 540 480"}};
    SpawnCanvas(" []");
    for (const auto& [fields, expected] : cases) {
        SceneObject& object = Spawn(fmt::format("{{name: It, components: {{RectTransform: {}}}}}", fields));
        // Keeps the local values, so the fields apply to the canvas rather than preserving the
        // place the object had without a parent.
        object.SetParent(&At("Ui"), Keep::Local);
        EXPECT_EQ(OnScreen("Ui/It"), expected) << fields;
        // Frees the name, so that the next round's path finds the new object.
        object.SetName("Done");
    }
}

TEST_F(LayoutTest, TheReferenceAreaFitsInEveryWindowShape) {
    SpawnCanvas(R"(
      - {name: Page, components: {RectTransform: {size: [1080, 1920]}}}
      - name: Group
        children: [{name: Corner, components: {RectTransform: {anchor: TopRight, size: 160}}}])");

    // The scale is the smaller of width / 1080 and height / 1920, here 0.5 in all three. The page
    // stays whole and centred, with (1920 - 540) / 2 = 690 on the left, while the corner follows
    // the real window edge, through a group that has no rectangle of its own in the data.
    const std::tuple<Vec2, std::string_view, std::string_view> cases[] = {
        {{540, 960}, "0 0 540 960", "460 880 80 80"},
        {{1920, 960}, "690 0 540 960", "1840 880 80 80"},
        {{540, 1200}, "0 120 540 960", "460 1120 80 80"}};
    for (const auto& [size, page, corner] : cases) {
        screen().size = size;
        Step();
        EXPECT_EQ(OnScreen("Ui/Page"), page);
        EXPECT_EQ(OnScreen("Ui/Group/Corner"), corner);
    }
}

TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionFollowEachOtherAcrossCanvases) {
    screen().size = {540, 960};
    SpawnCanvas("\n  - {name: Circle, components: {RectTransform: {size: 100}}}");
    Spawn(R"(
      name: Hud
      components: {Canvas: }
      children: [{name: Shop, components: {RectTransform: {anchor: TopRight, position: [-140, -60]}}}])");
    auto& circle = Get<RectTransform>("Ui/Circle");

    tween::Move(circle.transform(), At("Hud/Shop").transform().position(), 0.2f);
    Run(0.3f);
    // The shop's pivot is at (540 - 70, 960 - 30) = (470, 930), and the circle, 50 pixels wide, is
    // centred there. From the screen's centre that is (200, 450) pixels, or (400, 900) units.
    EXPECT_EQ(OnScreen("Ui/Circle"), "445 905 50 50");
    EXPECT_EQ(circle.anchoredPosition(), Vec2(400, 900));

    tween::AnchoredMove(circle, {0, -350}, 0.2f);
    tween::Resize(circle, {200, 200}, 0.2f);
    Run(0.3f);
    // The other direction: -350 units are -175 pixels, so the centre is at 480 - 175 = 305.
    EXPECT_EQ(circle.transform().position(), Vec3(270, 305, 0));
    EXPECT_EQ(OnScreen("Ui/Circle"), "220 255 100 100");
    EXPECT_NEAR(Get<RectTransform>("Ui").ScreenToLocal({270, 305}).y, -350, 0.01f);
}

TEST_F(LayoutTest, ACopyKeepsItsAnchorsUnderAnotherParent) {
    SpawnCanvas(R"(
      - {name: Badge, components: {RectTransform: {anchor: TopRight, position: [-10, 0], size: 50}}}
      - {name: Panel, components: {RectTransform: {anchor: BottomLeft, size: 300}}})");
    scene().Instantiate(At("Ui/Badge"), {.parent = At("Ui/Panel").transform()});
    // The anchor now refers to the panel's top right corner at (300, 300): 300 - 10 - 50 = 240 and
    // 300 - 50 = 250.
    EXPECT_EQ(OnScreen("Ui/Panel/Badge"), "240 250 50 50");
}

TEST_F(LayoutTest, AColumnClosesTheGapOfAHiddenRow) {
    SpawnCanvas(R"(
      - name: List
        components:
          RectTransform: {anchor: StretchTop}
          VerticalLayout: {spacing: 10, padding: [20, 30], fit: true}
        children:
          - {name: A, components: {RectTransform: {anchor: StretchX, margin: [40, 0], size: [0, 100]}}}
          - {name: B, components: {RectTransform: {size: 200}}})");
    // The fitted height is 20 above, 100 and 200 for the rows, 10 between them and 30 below: 360.
    EXPECT_EQ(OnScreen("Ui/List"), "0 1560 1080 360");
    EXPECT_EQ(OnScreen("Ui/List/A"), "40 1800 1000 100");
    EXPECT_EQ(OnScreen("Ui/List/B"), "440 1590 200 200");

    At("Ui/List/A").SetActive(false);
    // Must take effect at once, without a step. B moves up by A's height and the spacing, 110.
    // When A returns, the ordinary step does the same work.
    RebuildLayout(At("Ui/List"));
    EXPECT_EQ(OnScreen("Ui/List/B"), "440 1700 200 200");

    At("Ui/List/A").SetActive(true);
    Step();
    EXPECT_EQ(OnScreen("Ui/List/B"), "440 1590 200 200");
}

TEST_F(LayoutTest, AnIconAndItsLabelStayCentredAsTheTextGrows) {
    SpawnCanvas(R"(
      - name: Price
        components: {HorizontalLayout: {spacing: 10}}
        children:
          - {name: Icon, components: {RectTransform: {size: 60}}}
          - {name: Label, components: {Text: {text: "5", fitWidth: true}}})");
    const auto left = [&] { return Get<RectTransform>("Ui/Price/Icon").screenRect().min().x; };
    const auto right = [&] { return Get<RectTransform>("Ui/Price/Label").screenRect().max().x; };
    // Icon, gap and label are centred together, so a label about 28 wide puts the left edge near
    // 491. The tolerance leaves room for the font's exact width.
    EXPECT_NEAR(left(), 491, 3);

    Get<Text>("Ui/Price/Label").SetText("123.4K");
    Step();
    EXPECT_LT(left(), 450);
    // Equal distances from both screen edges make the sum 1080, whatever the text's width.
    EXPECT_NEAR(left() + right(), 1080, 0.1f);
}

}  // namespace
}  // namespace engine
