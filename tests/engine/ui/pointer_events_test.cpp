/*
 * Drives a canvas with a simulated mouse or touch and checks who hears the pointer: a button, a
 * slider, a scroll view, a stick, or the gestures behind them. Each test spawns objects from YAML,
 * moves the pointer in screen points whose y grows upwards, and reads component state back. The
 * counters clicks and gestures tell whether a press went to the interface or past it. Under asks
 * the raycast alone, so that a hit can be told from a click.
 */
#include "engine/ui/pointer_events.hpp"

#include "engine/input/fingers.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_test.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "support/pointer.hpp"

namespace engine {
namespace {

using support::Pointer;

const Vec2 middle(540, 960);

class PointerEventsTest : public CanvasTest, public testing::WithParamInterface<Pointer::Device> {
protected:
    PointerEventsTest() {
        fingers().onUpdate.Add([this] { ++gestures; });
    }

    Button& CountClicksOn(std::string_view path) {
        Get<Button>(path).onClick.Add([this] { ++clicks; });
        return Get<Button>(path);
    }

    static std::string Under(Vec2 point) {
        const auto object = Ui::Raycast(point);
        return object ? object->name() : "";
    }

    Pointer pointer{GetParam()};
    int clicks = 0;
    int gestures = 0;
};

// The name generator calls index 0 Mouse and the other one Touch, so it depends on the order of
// the devices in Values.
INSTANTIATE_TEST_SUITE_P(, PointerEventsTest, testing::Values(Pointer::Device::Mouse, Pointer::Device::Touch),
                         [](const auto& test) { return test.index == 0 ? "Mouse" : "Touch"; });

constexpr std::string_view buttonInGroup = R"(
      - name: Group
        components: {CanvasGroup: }
        children:
          - name: Buy
            components: {RectTransform: {size: 200}, Button: }
            children: [{name: Icon, components: {Image: }}])";

TEST_P(PointerEventsTest, AButtonClicksOnceWhenPressedAndReleasedOverIt) {
    SpawnCanvas(buttonInGroup);
    Button& button = CountClicksOn("Ui/Group/Buy");

    pointer.Press(middle);
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(clicks, 0);
    pointer.Release();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 1);

    // The place of the press decides the whole drag: begun on the button it raises no gesture,
    // even far outside; begun at the corner it does, even though it ends on the button.
    pointer.Drag(middle, {10, 10});
    EXPECT_EQ(gestures, 0);
    pointer.Drag({10, 10}, middle);
    EXPECT_GT(gestures, 0);

    pointer.Press(middle);
    InputFeed::ReleaseAll();
    Step();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_P(PointerEventsTest, GroupsAndFlagsStopClicks) {
    SpawnCanvas(buttonInGroup);
    Button& button = CountClicksOn("Ui/Group/Buy");
    auto& group = Get<CanvasGroup>("Ui/Group");

    // A button or group that is not interactable still takes the hit, so Icon is found though
    // nothing clicks. A group that does not catch pointers gives no hit, nor does one with alpha 0
    // below. Each flag is set back to true, so that it is tested alone.
    const std::pair<bool*, std::string_view> cases[] = {
        {&button.interactable, "Icon"}, {&group.interactable, "Icon"}, {&group.catchesPointers, ""}};
    for (const auto& [flag, hit] : cases) {
        *flag = false;
        pointer.Tap(middle);
        EXPECT_EQ(Under(middle), hit);
        *flag = true;
    }
    group.SetAlpha(0);
    pointer.Tap(middle);
    EXPECT_EQ(Under(middle), "");
    EXPECT_EQ(clicks, 0);
}

TEST_P(PointerEventsTest, AButtonThatGoesAwayInMidPressOrOnItsClickDoesNoHarm) {
    SpawnCanvas(buttonInGroup);
    Button& button = CountClicksOn("Ui/Group/Buy");

    // The canvas goes off while the press is held. Switching it on again before the release must
    // not revive the press, so the release clicks nothing.
    pointer.Press(middle);
    At("Ui").SetActive(false);
    Step();
    At("Ui").SetActive(true);
    EXPECT_FALSE(button.isPressed());
    pointer.Release();
    EXPECT_EQ(clicks, 0);

    button.onClick.Add([&] { scene().Destroy(At("Ui")); });
    pointer.Tap(middle);
    EXPECT_TRUE(Ui::IsPointerOver()) << "or the tap would fall through to the world";
    Step();
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_P(PointerEventsTest, TheTopmostIsByCanvasOrderThenHierarchyAndACutOutOpensOnlyItsCircle) {
    Spawn(R"(
      name: Tutorial
      components: {Canvas: {order: 5}}
      children: [{name: Hole, components: {RectTransform: {size: 200}, CutOut: }}])");
    SpawnCanvas(R"(
      - {name: Coins, components: {Canvas: {order: 9}, Image: }}
      - {name: Panel, components: {Image: }}
      - {name: Label, components: {Text: {text: Hello}}})");

    // Hole is 200 wide, so its circle has a radius of 100. A point 95 to the side is inside and
    // reaches Panel; (80, 80) is about 113 from the middle, outside the circle though inside the
    // square, and hits Hole.
    EXPECT_EQ(Under(middle + Vec2(95, 0)), "Panel");
    EXPECT_EQ(Under(middle + Vec2(80, 80)), "Hole");
    EXPECT_EQ(Under({0, 1919}), "Hole");
    // The order of 9 on this nested canvas counts only from here on, and then beats Tutorial's 5.
    Get<Canvas>("Ui/Coins").hasOwnOrder = true;
    EXPECT_EQ(Under({0, 1919}), "Coins");
}

TEST_P(PointerEventsTest, WorldCanvasesAreHitNearestFirstAndLieUnderTheScreensOfTheirOrder) {
    Spawn("{position: [0, 0, -10], components: {Camera: {fieldOfView: 90}}}");
    const auto spawnSign = [&](std::string_view name, float z) {
        Spawn(
            fmt::format("{{name: {}, position: [0, 0, {}], scale: 0.01, components: "
                        "{{RectTransform: {{size: 200}}, Canvas: {{space: World}}, Button: }}}}",
                        name, z));
    };
    spawnSign("Behind", -15);
    spawnSign("Near", 0);
    spawnSign("Far", 5);
    SpawnCanvas("\n  - {name: Hud, components: {RectTransform: {position: [80, 0], size: 20}, Image: }}");
    CountClicksOn("Near");

    // Near is 10 units from a camera of 90 degrees, so 960 pixels, half the screen's height, span
    // 10 units. Its 200 * 0.01 = 2 units are therefore 192 pixels, which start at 540 - 96 = 444.
    EXPECT_EQ(OnScreen("Near"), "444 864 192 192");
    EXPECT_EQ(Under(middle + Vec2(80, 0)), "Hud");
    EXPECT_EQ(Under(middle + Vec2(0, 100)), "");
    pointer.Tap(At("Near"));
    EXPECT_EQ(clicks, 1);
    // Far is 15 units away and reaches 64 pixels from the middle, so it cannot be what is hit at
    // 80 in the last check.
    Get<Canvas>("Far").order = 1;
    EXPECT_EQ(Under(middle), "Far");
    Get<Canvas>("Near").order = 2;
    EXPECT_EQ(Under(middle + Vec2(80, 0)), "Near") << "over the screen's lower order";
}

TEST_P(PointerEventsTest, ASliderFollowsThePointerPastItsEnds) {
    SpawnCanvas(R"(
      - name: Volume
        components: {RectTransform: {size: [400, 40]}, Slider: {fill: ./Fill, handle: ./Handle}}
        children:
          - {name: Fill, components: {ShapeImage: }}
          - {name: Handle, components: {RectTransform: {size: 60}}})");
    std::vector<float> heard;
    Get<Slider>("Ui/Volume").onSlide.Add([&](float value) { heard.push_back(value); });

    // The track runs from 340 to 740, so 440 gives 100 / 400 = 0.25.
    pointer.Tap({440, 960});
    EXPECT_NEAR(Get<ShapeImage>("Ui/Volume/Fill").fillAmount(), 0.25f, 1e-4f);
    EXPECT_EQ(OnScreen("Ui/Volume/Handle"), "410 930 60 60");
    // Past 740 the value stops at 1. Pressing at 440 again reports nothing, as the value is 0.25
    // already, and the last tap meets a slider that is not interactable, so only two values are
    // heard.
    pointer.Drag({440, 960}, {1000, 100}, 1);
    Get<Slider>("Ui/Volume").interactable = false;
    pointer.Tap({440, 960});
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatNear(0.25f, 1e-4f), 1));
}

constexpr std::string_view shop = R"(
      - name: Shop
        components: {RectTransform: {size: 400}, ScrollView: {content: ./Rows}, Mask: }
        children:
          - name: Rows
            components: {RectTransform: {anchor: StretchTop}, VerticalLayout: {fit: true}}
            children:
              - {name: A, components: {RectTransform: {size: 400}, Button: }}
              - {name: B, components: {RectTransform: {size: 400}, Button: }}
              - {name: C, components: {RectTransform: {size: 400}, Button: }})";

TEST_P(PointerEventsTest, ADragFromAButtonScrollsItsViewWhichCoastsAndSpringsBack) {
    SpawnCanvas(shop);
    CountClicksOn("Ui/Shop/Rows/A");
    auto& view = Get<ScrollView>("Ui/Shop");

    pointer.Drag(middle, middle + Vec2(0, 8));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.offset(), 0);

    // Five moves of 30 make 150, yet the offset is 120: the first 30 are spent on turning the
    // press into a drag.
    pointer.Pull(middle, middle + Vec2(0, 150), 5);
    EXPECT_NEAR(view.offset(), 120, 0.1f);
    pointer.Release();
    Run(0.3f);
    EXPECT_GT(view.offset(), 250);

    // Three rows of 400 in a view of 400 leave 800 to scroll. A held pointer can pull the rows
    // past that, and on release they come back to exactly 800.
    pointer.Pull(middle, middle + Vec2(0, 900));
    EXPECT_GT(view.offset(), 800);
    pointer.Release();
    Run(2);
    EXPECT_EQ(view.offset(), 800);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gestures, 0);
}

TEST_P(PointerEventsTest, TheWheelScrollsWithinTheEndsAndTheMaskHidesRowsFromPointers) {
    SpawnCanvas(shop);
    auto& view = Get<ScrollView>("Ui/Shop");
    pointer.TurnWheel(middle, 1);
    pointer.TurnWheel({5, 5}, -1);
    EXPECT_EQ(view.offset(), 0);
    pointer.TurnWheel(middle, -2);
    // Two turns give 280, so 140 each. Row B now lies from 640 to 1040 but the view ends at 760,
    // so the point at 700 is on B and hidden by the mask.
    EXPECT_EQ(view.offset(), 280);
    EXPECT_EQ(Under({540, 700}), "");

    view.SetEnabled(false);
    view.viewport().FindOwn<Mask>()->SetEnabled(false);
    // The disabled view reads 0, no longer 280, and the drag does not move it. B still covers the
    // point at 700, from 360 to 760.
    pointer.Drag(middle, middle + Vec2(0, 300));
    EXPECT_EQ(view.offset(), 0);
    EXPECT_EQ(Under({540, 700}), "B");
}

constexpr std::string_view stickOverButton = R"(
      - {name: Shop, components: {RectTransform: {anchor: BottomLeft, size: 100}, Button: }}
      - name: Stick
        components:
          RectTransform: {anchor: StretchBottom, size: [0, 900]}
          Image: {color: "#00000000"}
          Joystick: {base: ./Base, knob: ./Base/Knob, radius: 100}
        children:
          - name: Base
            components: {RectTransform: {size: 200}, Image: }
            children: [{name: Knob, components: {RectTransform: {size: 80}}}])";

TEST_P(PointerEventsTest, TheStickAppearsUnderADragTrailsItAndRaisesNoGesture) {
    SpawnCanvas(stickOverButton);
    auto& stick = Get<Joystick>("Ui/Stick");

    pointer.Press({500, 400});
    EXPECT_FALSE(Ui::IsPointerOver());
    EXPECT_FALSE(At("Ui/Stick/Base").isSwitchedOn());
    pointer.MoveTo({550, 400});
    EXPECT_NEAR(stick.tilt().x, 0.5f, 1e-3f);
    EXPECT_EQ(OnScreen("Ui/Stick/Base/Knob"), "510 360 80 80");
    EXPECT_EQ(Under({550, 400}), "");
    // The pointer leaves the stick's area, which ends at 900, and still steers. The base follows
    // until it is one radius behind, with its centre at 1400 - 100 = 1300 and its lower edge at
    // 1200.
    pointer.MoveTo({500, 1400});
    EXPECT_NEAR(stick.tilt().y, 1, 1e-3f);
    EXPECT_EQ(OnScreen("Ui/Stick/Base"), "400 1200 200 200");
    pointer.Release();

    EXPECT_EQ(stick.tilt(), Vec2());
    EXPECT_FALSE(At("Ui/Stick/Base").isSwitchedOn());
    EXPECT_EQ(gestures, 0);
}

TEST_P(PointerEventsTest, TheStickYieldsToButtonsAndCanBeExcludedFromTouches) {
    SpawnCanvas(stickOverButton);
    CountClicksOn("Ui/Shop");
    pointer.Tap(At("Ui/Shop"));
    EXPECT_EQ(clicks, 1);

    Get<Image>("Ui/Stick").raycastTarget = false;
    pointer.Pull({500, 400}, {600, 400});
    EXPECT_EQ(Get<Joystick>("Ui/Stick").tilt(), Vec2());
    EXPECT_GT(gestures, 0);
}

TEST_P(PointerEventsTest, AnotherFingerCanClickWhileOneSteersButCannotTakeTheStick) {
    SpawnCanvas(stickOverButton);
    CountClicksOn("Ui/Shop");
    // Pull leaves the pointer down, so the stick stays at full tilt while finger 7 taps first on
    // Shop and then on the stick's own area.
    pointer.Pull({500, 400}, {600, 400});
    for (const Vec2& point : {Vec2(50, 50), Vec2(900, 100)}) {
        InputFeed::BeginTouch(7, point);
        InputFeed::EndTouch(7, point);
    }
    Run(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Get<Joystick>("Ui/Stick").tilt().x, 1, 1e-3f);
}

TEST_P(PointerEventsTest, ABackdropButtonHearsTapsOnTheWorldAndLeavesSwipesAlone) {
    SpawnCanvas("\n  - {name: Closer, components: {CanvasGroup: {backdrop: true}, Button: }}");
    CountClicksOn("Ui/Closer");
    // A swipe over the backdrop still raises gestures, and even after a tap the pointer does not
    // count as over the interface.
    pointer.Drag(middle, {540, 1500});
    EXPECT_GT(gestures, 0);
    pointer.Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Ui::IsPointerOver());
}

}  // namespace
}  // namespace engine
