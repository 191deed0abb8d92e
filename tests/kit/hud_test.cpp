/*
 * Checks the on-screen parts of the kit: hiding the HUD, sliders and counters, pooled messages,
 * the tutorial mask and the pointing hand. Apart from the hand tests, which spawn their own
 * template, the tests open the playground scene first and reach its modules through Modules::Get
 * or its objects by path. Positions are compared either in screen pixels, through PixelOf, or as
 * anchored canvas positions, and the two differ in scale. Timed checks depend on the sum of the
 * waits before them.
 */
#include "kit/hud/hud.hpp"

#include "engine/assets/assets.hpp"
#include "engine/ui/image.hpp"
#include "kit/hud/icon_label_data_panel.hpp"
#include "kit/hud/message_presenter.hpp"
#include "kit/hud/sliders.hpp"
#include "kit/hud/text_counter.hpp"
#include "kit/kit_test.hpp"
#include "kit/tutorial_mask/hand_pointer.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"
#include "kit/utilities/canvas_world_position_linker.hpp"

namespace kit {
namespace {

class OnScreen : public KitTest {
protected:
    OnScreen() { OpenPlayground(); }

    Vec3 PixelOf(std::string_view path) const { return {support::ScreenPointOf(At(path)), 0}; }
};

using HudElements = OnScreen;

TEST_F(HudElements, StayHiddenUntilTheLastSenderLetsGo) {
    Hud& hud = *Modules::Get<Hud>();
    hud.Hide(this);
    hud.Hide(this);
    hud.Hide(&mouse);
    // Hides are kept per sender, not counted: two from this are undone by one Show. The HUD stays
    // hidden because &mouse has not let go.
    hud.Show(this);
    Wait(0.6f);
    EXPECT_TRUE(hud.isHide());
    EXPECT_EQ(AlphaOf("Canvas/Money"), 0);

    hud.Show(&mouse);
    Wait(0.25f);
    EXPECT_NEAR(AlphaOf("Canvas/Money"), 0.75f, 0.01f);
}

TEST_F(HudElements, SlideFromTheLastValueThatWasSet) {
    Spawn("{name: Bar, components: {Image: , ImageSlider: {_image: ., _smoothTime: 1}}}");
    auto& slider = Get<ImageSlider>("Bar");
    slider.onChange.On(Note("changed"));
    slider.SetValue(0.5f);
    Wait(0.5f);
    // Half the time covers three quarters of the way, so the fill is 0.75 of 0.5, or 0.375.
    EXPECT_NEAR(Get<Image>("Bar").fillAmount(), 0.375f, 0.01f);
    slider.SetValue(1);
    Wait(0.5f);
    // The second slide starts from 0.5, the value set before, not from the 0.375 on show: 0.5 +
    // 0.5 * 0.75 = 0.875. Starting from 0.375 would give about 0.844, outside the tolerance.
    EXPECT_NEAR(Get<Image>("Bar").fillAmount(), 0.875f, 0.01f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HudElements, CountOnFromWhatTheyShowWithHalvesGoingToEven) {
    Spawn(
        "{name: Count, components: {Text: , TextCounter: {_targetText: ., _startAmount: 1, "
        "_animationDuration: 0.5}}}");
    auto& counter = Get<TextCounter>("Count");
    counter.onChangeStarted.On(Note("started"));
    counter.onChangeCompleted.On(Note("completed"));
    EXPECT_EQ(TextOf("Count"), "1");

    // Half the time is three quarters of the way.
    counter.SetCount(3);
    // From 1 to 3 this gives 1 + 2 * 0.75 = 2.5, which rounds to the even 2. The step must land
    // exactly on half the duration, because any later value would round to 3.
    Step(0.25f);
    EXPECT_EQ(TextOf("Count"), "2");
    // Interrupts the first count, so that one never reports "completed". Going on from the shown 2
    // gives 2 + 2 * 0.75 = 3.5, which rounds to the even 4.
    counter.SetCount(4);
    Step(0.25f);
    EXPECT_EQ(TextOf("Count"), "4");
    Wait(0.3f);
    EXPECT_THAT(heard, ElementsAre("started", "started", "completed"));
}

class Messages : public OnScreen {
protected:
    MessagePresenter& presenter() { return *Modules::Get<UiMessagePresenter>(); }

    const std::string panel = "Canvas/Messages/Message";
};

TEST_F(Messages, LiveForTheirLastDurationAndReturnTheirPanelClean) {
    std::weak_ptr<MessageViewModel> kept;
    {
        const auto message = presenter().GetMessageView({2, 3, 0});
        message->SetMessage("+5").SetColor(Colors::red).SetDuration(3).onHide.On(Note("hide"));
        // Keeps a weak pointer, so once the block ends the test no longer holds the message and
        // its lifetime is up to the presenter.
        kept = message;
    }
    Wait(2.9f);
    EXPECT_EQ(TextOf(panel + "/Label"), "+5");
    EXPECT_EQ(AlphaOf(panel), 1);
    // One world unit covers 50 pixels and the world origin lies at (270, 480), so (2, 3, 0)
    // appears at (370, 630).
    EXPECT_THAT(PixelOf(panel), IsNear({370, 630, 0}, 0.1f));
    EXPECT_THAT(heard, IsEmpty());

    Wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("hide"));
    // When onHide fires the panel is still taken. It is switched off, reset to white text and
    // parted from its message by 3.4 s, so the next user does not inherit the red colour.
    EXPECT_TRUE(Get<IconLabelDataPanel>(panel).isTook());
    Wait(0.3f);
    EXPECT_FALSE(IsActive(panel));
    EXPECT_EQ(Get<Text>(panel + "/Label").color, Colors::white);
    EXPECT_TRUE(kept.expired());
}

TEST_F(Messages, CentreTheirTextUnlessThereIsAnIcon) {
    const auto message = presenter().GetMessageView();
    message->SetIcon(assets().Load<Texture>("dot.svg"));
    EXPECT_TRUE(IsActive(panel + "/Icon"));
    EXPECT_EQ(Get<Text>(panel + "/Label").alignment, Alignment::Left);
    // A null icon is valid input: it hides the icon object and centres the label again.
    message->SetIcon(nullptr);
    EXPECT_FALSE(IsActive(panel + "/Icon"));
    EXPECT_EQ(Get<Text>(panel + "/Label").alignment, Alignment::Center);
}

TEST_F(Messages, FollowATargetThatTheNextMessageOnThePanelForgets) {
    presenter().GetMessageView()->SetTarget(At("Box").transform());
    // Moving the box after SetTarget shows that the position is followed: x is 270 - 2 * 50 = 170.
    At("Box").transform().SetPosition({-2, 0, 0});
    Wait(0.1f);
    EXPECT_THAT(PixelOf(panel), IsNear({170, 480, 0}, 0.1f));
    Wait(1.4f);
    // The first message has ended and the panel's anchors are back at the centre. The next message
    // uses this panel and must appear at its own point, (270, 530), not at the box.
    EXPECT_EQ(Get<RectTransform>(panel).anchorMin(), Vec2(0.5f));

    presenter().GetMessageView({0, 1, 0});
    Wait(0.1f);
    EXPECT_THAT(PixelOf(panel), IsNear({270, 530, 0}, 0.1f));
}

TEST_F(Messages, OutliveTheirTargetAndStillHideAtTheirTimeWithoutTheirPanel) {
    std::weak_ptr<MessageViewModel> kept;
    {
        const auto message = presenter().GetMessageView();
        message->SetTarget(At("Box").transform()).onHide.On(Note("hide"));
        kept = message;
    }
    Destroy(At("Box"));
    Wait(0.5f);
    // With the box gone the message stays where the box last was.
    EXPECT_THAT(PixelOf(panel), IsNear({370, 630, 0}, 0.1f));
    // The message outlives its panel too: onHide still comes at the usual time, between 0.9 s and
    // 1.1 s, and the message is then released.
    Destroy(At(panel));
    Wait(0.4f);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("hide"));
    EXPECT_TRUE(kept.expired());
}

class TutorialMasks : public OnScreen {
protected:
    TutorialMask& mask() { return *Modules::Get<TutorialMask>(); }
    float diameter() { return Get<RectTransform>(circle).size().x; }

    // The paths build on one another, and members are initialised in declaration order, so overlay
    // must stay before circle and circle before hand.
    const std::string overlay = "Canvas/Mask/Overlay";
    const std::string circle = overlay + "/Circle";
    const std::string hand = circle + "/Hand";
    const std::string caption = overlay + "/Label";
};

TEST_F(TutorialMasks, CloseInOnAPointOfTheWorldAndThenShowTheHand) {
    EXPECT_FALSE(IsActive(overlay));
    mask().ShowWorld({2, 3, 0}, 300, {10, 20});
    Wait(0.5f);
    // The target lies 100 by 150 pixels from the world origin's pixel. Canvas units are half a
    // pixel here, so that is (200, 300), and the offset {10, 20} makes it (210, 320).
    EXPECT_THAT(AnchoredAt(circle), IsNear({210, 320, 0}, 0.1f));
    // The hand takes the offset back, so it points at the target itself while the circle is
    // shifted. It fades in after the circle has closed.
    EXPECT_THAT(AnchoredAt(hand), IsNear({-10, -20, 0}, 0.1f));
    EXPECT_THAT(AnchoredAt(caption), IsNear({0, 570, 0}, 0.1f));
    EXPECT_NEAR(diameter(), 300, 0.1f);
    EXPECT_NEAR(AlphaOf(hand), 0, 0.01f);
    Wait(0.51f);
    EXPECT_EQ(AlphaOf(hand), 1);

    mask().Hide();
    Wait(0.51f);
    EXPECT_EQ(AlphaOf(overlay), 0);
    // Hiding also restores the wide-open circle at the centre, ready for the next show to close in
    // from there.
    EXPECT_THAT(AnchoredAt(circle), IsAt(0, 0, 0));
    EXPECT_EQ(diameter(), 2000);
}

TEST_F(TutorialMasks, MoveOnToAButtonWhenHiddenAndShownInOneFrame) {
    mask().Show();
    Wait(1.1f);
    EXPECT_THAT(AnchoredAt(circle), IsAt(0, -350, 0));

    mask().Hide();
    // Shown again in the same frame, the mask must not be closed by the end of the earlier hide.
    // The overlay is still fully visible after 1.1 s.
    mask().ShowCanvas(Get<RectTransform>("Canvas/Open"), {.diameter = 400});
    Wait(1.1f);
    EXPECT_EQ(AlphaOf(overlay), 1);
    EXPECT_THAT(AnchoredAt(circle), IsNear({250, -600, 0}, 0.1f));
    EXPECT_EQ(diameter(), 400);
    EXPECT_THAT(AnchoredAt(caption), IsAt(0, -75, 0));
}

TEST_F(TutorialMasks, KeepAShowThatCameBeforeTheyWoke) {
    // The parent is inactive, so the copy does not wake when created. Show must come before
    // SetParent, which moves it under the live canvas and wakes it.
    auto& asleep = Instantiate(*assets().LoadScene("scenes/Playground").Find("Canvas/Mask"),
                               {Spawn("active: false").transform()});
    asleep.FindOwn<TutorialMask>()->Show();
    asleep.SetParent(&At("Canvas"), Keep::Local);
    Wait(1.1f);
    EXPECT_TRUE(asleep.Find("Overlay/Circle")->isActiveInScene());
}

using Hands = KitTest;

TEST_F(Hands, PressAndLetGoAsOftenAsAskedAndRestWhenDisabled) {
    auto& object = Spawn(R"(
template: templates/hand
components:
  HandPointer: {_hand: Finger, _circle: Ring, _circleCanvasGroup: Ring, _clickDelay: 0.2, _clickDuration: 0.3, _repelDuration: 0.5}
)");
    auto& hand = Get<HandPointer>("Hand");
    hand.StartClicking(Tween::forever);
    // Replaces the endless clicking started just before. "done" can be heard because this run ends
    // after two presses.
    hand.StartClicking(2).OnComplete(Note("done"));
    for (int press = 0; press < 2; ++press) {
        // One click takes 0.2 + 0.3 + 0.5 = 1 s. At 0.5 s the finger is fully pressed with the
        // ring at its largest, and at 1 s the ring has faded out.
        Wait(0.5f);
        EXPECT_THAT(AnchoredAt("Hand/Finger"), IsNear({-1.5f, 4.5f, 0}, 0.01f));
        EXPECT_THAT(ScaleOf("Hand/Ring"), IsNear(Vec3(2), 0.01f));
        EXPECT_NEAR(AlphaOf("Hand/Ring"), 1, 0.01f);
        Wait(0.5f);
        EXPECT_NEAR(AlphaOf("Hand/Ring"), 0, 0.01f);
    }
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_THAT(ScaleOf("Hand/Finger"), IsAt(1, 1, 1));

    hand.Press();
    Wait(0.4f);
    // Disabled 0.4 s into a press, before its press and release times of 0.3 and 0.5 s are over.
    // The pose must return to rest instead of freezing halfway.
    object.SetActive(false);
    Wait(0.2f);
    EXPECT_THAT(AnchoredAt("Hand/Finger"), IsAt(0, 0, 0));
    EXPECT_THAT(ScaleOf("Hand/Ring"), IsAt(0, 0, 0));
}

TEST_F(Hands, SlideWhilePressedAndComeBackReleased) {
    Spawn(R"(
template: templates/hand
components:
  HandPointerSlider: {_hand: Finger, _circle: Ring, _circleCanvasGroup: Ring, _clickDuration: 0.2, _repelDuration: 0.2,
    _startLocalPos: [-100, 0, 0], _endLocalPos: [100, 0, 0], _moveDuration: 1, _moveBackDuration: 0.4, _startSlidingOnStart: true}
)");
    for (int loop = 0; loop < 2; ++loop) {
        // A loop lasts 0.2 + 1 + 0.2 + 0.4 = 1.8 s, the sum of the waits here, so both rounds
        // sample the same phases. At 0.7 s the pressed hand is halfway, at x 0.
        Wait(0.7f);
        EXPECT_THAT(PlaceOf("Hand"), IsNear(Vec3(0), 0.1f));
        EXPECT_THAT(ScaleOf("Hand/Finger"), IsAt(1, 0.8f, 1));
        Wait(0.8f);
        // At 1.5 s the hand has been released and is 0.1 s into its 0.4 s return, a quarter of the
        // way from 100 to -100, which is 50.
        EXPECT_THAT(PlaceOf("Hand"), IsNear({50, 0, 0}, 0.1f));
        EXPECT_THAT(ScaleOf("Hand/Finger"), IsAt(1, 1, 1));
        Wait(0.3f);
    }
}

}  // namespace
}  // namespace kit
