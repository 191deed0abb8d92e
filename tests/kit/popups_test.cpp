/*
 * Checks popups and buttons in the opened playground, mostly by the order of the events they
 * announce. The Popups fixture notes the shop's four events in `heard`, and Buttons builds on it
 * and adds the clicks of the box in the world. Tests advance time in hundredths of a second to
 * look at fades and punches midway. The popup tests also cover the storage, which finds popups,
 * clears the screen for one that is waited for and hides those in the world.
 */
#include "engine/services/haptics.hpp"
#include "kit/buttons/text_button.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/buttons/world_button.hpp"
#include "kit/effects/effect.hpp"
#include "kit/kit_test.hpp"
#include "kit/popups/popup_guard.hpp"
#include "kit/popups/popup_storage.hpp"

namespace kit {
namespace {

class Popups : public KitTest {
protected:
    // The scene has to be open before the listeners are added, because the shop is looked up in
    // it.
    Popups() {
        OpenPlayground();
        shop().showStarted.On(Note("showStarted"));
        shop().showCompleted.On(Note("showCompleted"));
        shop().hideStarted.On(Note("hideStarted"));
        shop().hideCompleted.On(Note("hideCompleted"));
    }

    // These look the popup up at each call, so they must not be used once its object is destroyed.
    BasePopup& shop() { return Get<BasePopup>("Canvas/Shop"); }
    BasePopup& settings() { return Get<BasePopup>("Canvas/Settings"); }
    BasePopup& sign() { return Get<BasePopup>("Canvas/Sign"); }
    PopupStorage& storage() { return *Modules::Get<PopupStorage>(); }

    const std::string content = "Canvas/Shop/Content";
    const std::string window = content + "/Window";
};

TEST_F(Popups, PunchInAndFadeOutAnnouncingEachOnce) {
    storage().onShow.On(Note("onShow"));
    EXPECT_FALSE(IsActive(content));
    // Hiding a hidden popup and showing a shown one announce nothing, or the list below would hold
    // a hideStarted and a second showStarted.
    shop().Hide();
    shop().Show();
    shop().Show();
    Wait(0.1f);
    // Matches an even fade of 0.15 s: 0.1 / 0.15 = 0.667. The dimmer is slower and only at 0.5 by
    // now.
    EXPECT_NEAR(AlphaOf(window), 0.667f, 0.01f);
    EXPECT_NEAR(AlphaOf(content + "/Dimmer"), 0.5f, 0.01f);
    // The punch carries the window past its full size before it settles at 1.
    EXPECT_GT(ScaleOf(window).x, 1.05f);
    Wait(0.26f);
    EXPECT_THAT(TakeHeard(), ElementsAre("showStarted", "showCompleted", "onShow"));

    shop().Hide();
    // Hiding takes 0.2 s: the content is still on after 0.19 s and off after 0.21 s.
    Wait(0.19f);
    EXPECT_TRUE(IsActive(content));
    Wait(0.02f);
    EXPECT_FALSE(IsActive(content));
    EXPECT_THAT(TakeHeard(), ElementsAre("hideStarted", "hideCompleted"));
}

TEST_F(Popups, TurnRoundMidwayWithoutCompletingWhatWasCutShort) {
    shop().Show();
    // By now the window's fade is over but its punch is not, so the check after Hide shows that
    // the scale goes back to 1 at once, without a frame in between.
    Wait(0.16f);
    shop().Hide();
    EXPECT_THAT(ScaleOf(window), IsAt(1, 1, 1));
    Wait(0.1f);
    shop().Show();
    Wait(0.01f);
    // The second Show goes on from the alpha that the hiding had reached, about half after 0.1 of
    // its 0.2 s. Starting from zero, the window would be at about 0.07 after this hundredth of a
    // second.
    EXPECT_GT(AlphaOf(window), 0.5f);
    Wait(1);
    EXPECT_TRUE(IsActive(content));
    // The first showCompleted and the hideCompleted are missing because both animations were cut
    // short.
    EXPECT_THAT(heard, ElementsAre("showStarted", "hideStarted", "showStarted", "showCompleted"));
}

TEST_F(Popups, EndUpAsTheirListenersLeaveThem) {
    // The listener calls Hide from inside Show, and the popup ends up hidden. Once drops the
    // listener after that call, so the next Show is left alone.
    shop().showStarted.Once(&shop(), &BasePopup::Hide);
    shop().Show();
    Wait(1);
    EXPECT_FALSE(IsActive(content));

    shop().Show();
    // The other way round: a listener that shows the popup as soon as its hiding is complete has
    // the last word.
    shop().hideCompleted.Once(&shop(), &BasePopup::Show);
    shop().Hide();
    Wait(1);
    EXPECT_TRUE(IsActive(content));
    EXPECT_EQ(AlphaOf(window), 1);
}

TEST_F(Popups, AppearAtOnceWithoutAFadeAndCanIgnoreTheTimeScale) {
    sign().Show();
    EXPECT_EQ(AlphaOf("Canvas/Sign/Content/Window"), 1);

    // Ordinary tweens stand still at a time scale of 0, so settings stays at alpha 0. The shop's
    // flag is set before Show and lets its tweens run on.
    Time::SetTimeScale(0);
    shop().isIndependentTweensUpdate = true;
    shop().Show();
    settings().Show();
    Wait(0.5f);
    EXPECT_EQ(AlphaOf(window), 1);
    EXPECT_EQ(AlphaOf("Canvas/Settings/Content/Window"), 0);
}

TEST_F(Popups, AreFoundOnTheScreenOnlyAndHiddenTogetherInTheWorld) {
    // The shop is found by its id, but the sign is not, since it stands in the world. For the same
    // reason HideAllWorldPopups below hides the sign and leaves the shop open.
    EXPECT_EQ(storage().Get("shop").get(), &shop());
    EXPECT_FALSE(storage().Get("sign"));
    EXPECT_EQ(storage().Get<DefaultPopup>().get(), &settings());
    EXPECT_FALSE(storage().Get<TypePopup>());

    shop().Show();
    sign().Show();
    storage().HideAllWorldPopups();
    EXPECT_TRUE(sign().isHidden());
    EXPECT_FALSE(shop().isHidden());

    // A destroyed popup is no longer found, and neither is the next of its class in its place.
    Destroy(settings().sceneObject());
    Step();
    EXPECT_FALSE(storage().Get<DefaultPopup>());
    EXPECT_FALSE(storage().Get<BasePopup>());
    // Losing one popup does not disturb the look-up of another by its id.
    EXPECT_EQ(storage().Get("shop").get(), &shop());
    Destroy(shop().sceneObject());
    Step();
    EXPECT_FALSE(storage().Get("shop"));
}

TEST_F(Popups, ClearTheScreenForTheOneThatIsWaitedFor) {
    settings().Show();
    // WaitFor hides the popup that is open and turns away settings until the shop has been shown.
    // Calling it twice for the same popup changes nothing.
    storage().WaitFor(shop());
    storage().WaitFor(shop());
    EXPECT_TRUE(settings().isHidden());
    settings().Show();
    EXPECT_TRUE(settings().isHidden());

    // Showing the popup that was waited for ends the wait, so settings may open on top of it.
    shop().Show();
    settings().Show();
    EXPECT_FALSE(settings().isHidden());

    storage().WaitFor(settings());
    EXPECT_TRUE(shop().isHidden());
}

TEST_F(Popups, LoseTheirCloseButtonWhileHeldOpen) {
    // As long as a blocker is held, even WaitFor for another popup cannot hide the shop, and its
    // close button shrinks to nothing. Removing the same key brings the button back within 0.4 s.
    shop().hideBlocker.Add(this);
    shop().Show();
    storage().WaitFor(settings());
    Wait(0.4f);
    EXPECT_FALSE(shop().isHidden());
    EXPECT_THAT(ScaleOf(window + "/Close"), IsAt(0, 0, 0));

    shop().hideBlocker.Remove(this);
    Wait(0.4f);
    Tap(window + "/Close");
    EXPECT_TRUE(shop().isHidden());
}

TEST_F(Popups, NameTheIdThatAnOpenButtonCannotFind) {
    Modules::Initialize(
        Spawn("{name: Lost, components: {Canvas: {order: 5}}, children: "
              "[{template: templates/button, components: {OpenPopupButton: {_id: attic}}}]}"));
    // The look-up fails at the tap, and the report quotes the id so that a wrong one can be traced
    // to its button.
    Tap("Lost/Button");
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("no popup with the id \"attic\"")));
}

// Sits on the shop's object and names settings as the popup to keep away while the shop is open.
class SettingsGuard : public PopupGuard {
    BasePopup& GetPopupToGuardFrom() override { return *popup().popupStorage->Get("settings"); }
};

TEST_F(Popups, KeepAGuardedPopupAwayAndBringItBack) {
    shop().sceneObject().AddComponent<SettingsGuard>();
    settings().Show();
    shop().Show();
    settings().Show();
    EXPECT_TRUE(settings().isHidden());

    // Settings comes back once the shop's 0.2 s of hiding are over, hence the wait of 0.25 s.
    shop().Hide();
    Wait(0.25f);
    EXPECT_FALSE(settings().isHidden());
}

// Inherits the open playground and the shop's listeners, so an empty `heard` here also means that
// no shop event has slipped in.
class Buttons : public Popups {
protected:
    Buttons() { box().onClick.On(Note("box")); }

    WorldButton& box() { return Get<WorldButton>("Box"); }
    Vec2 boxPoint() { return support::ScreenPointOf(At("Box")); }

    // A second device beside `mouse`, because world buttons treat touches differently.
    support::Pointer finger{support::Pointer::Device::Touch};
};

TEST_F(Buttons, InTheWorldClickOnAMousePressAndOnAFingersRelease) {
    // The click is checked before the release. That the list is still empty further down shows
    // that the release added no second one.
    mouse.Press(boxPoint());
    EXPECT_THAT(TakeHeard(), ElementsAre("box"));
    mouse.Release();

    // The finger goes down beside the box and slides onto it: only the place of the release
    // matters.
    finger.Press({10, 500});
    finger.MoveTo(boxPoint());
    EXPECT_THAT(heard, IsEmpty());
    finger.Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("box"));

    mouse.Tap(Vec2(10, 500));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, InTheWorldAreHiddenByUiCollidersAndDistanceButNotByABackdrop) {
    // The flag tells whether clicks get through: not past a screen image, a collider in front of
    // the box or a camera too far away, but past an image whose canvas group is a backdrop.
    const std::pair<const char*, bool> covers[] = {
        {"components: {Canvas: , Image: }", false},
        {"{position: [2, 3, -3], components: {BoxCollider: }}", false},
        {"{position: [0, 0, -110], components: {Camera: {orthographic: true, orthographicHalfHeight: 9.6}}}",
         false},
        {"components: {Canvas: , Image: , CanvasGroup: {backdrop: true}}", true},
    };
    for (const auto& [cover, clicks] : covers) {
        auto& object = Spawn(cover);
        Step();
        mouse.Tap(boxPoint());
        finger.Tap(boxPoint());
        // Two clicks are expected when nothing is in the way, one from the mouse and one from the
        // finger.
        EXPECT_EQ(TakeHeard().size(), clicks ? 2u : 0u) << cover;
        // The cover has to be gone before the next one is tried, or it would go on blocking the
        // box.
        Destroy(object);
        Step();
    }
}

TEST_F(Buttons, InTheWorldWaitOutTheirDelayAfterEveryEnabling) {
    auto& late = Spawn("{name: Late, components: {BoxCollider: , WorldButton: {_activateDelay: 0.5}}}");
    Get<WorldButton>("Late").onClick.On(Note("late"));
    Wait(0.4f);
    // Enabling starts the delay of 0.5 s afresh. The first tap comes 0.7 s after the spawn but
    // only 0.3 s after this, so it is ignored; another 0.2 s completes the delay.
    late.SetActive(false);
    late.SetActive(true);
    Wait(0.3f);
    Tap("Late");
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.2f);
    Tap("Late");
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(Buttons, GiveFeedbackOncePerPunchButPassOnEveryClick) {
    const auto pops = [this] { return At("Pops").FindAllBelow<IPlayEffect>().size(); };
    Get<UiButton>("Canvas/Earn").onClick.On(Note("click"));
    Tap("Canvas/Earn");
    EXPECT_EQ(Service<Haptics>().playing(), HapticKind::Selection);
    // This tap falls into the punch of the first one. Its click is passed on, but no second effect
    // appears below Pops.
    Tap("Canvas/Earn");
    EXPECT_GT(ScaleOf("Canvas/Earn").x, 1.02f);
    EXPECT_EQ(pops(), 1u);
    EXPECT_THAT(heard, ElementsAre("click", "click"));
    Wait(0.4f);
    EXPECT_THAT(ScaleOf("Canvas/Earn"), IsAt(1, 1, 1));
}

TEST_F(Buttons, ForwardClicksOnlyWhileEnabledAndInteractable) {
    // The linker finds its button by name among its children. The canvas order of 5 is meant to
    // put the button above the playground's own canvas.
    Spawn(R"(
name: Top
components: {Canvas: {order: 5}, UiButtonLinker: {_button: Button}}
children: [{template: templates/button, components: {TextButton: }}]
)");
    auto& linker = Get<UiButtonLinker>("Top");
    linker.onClick.On(Note("linker"));
    Get<TextButton>("Top/Button").onClick.On(Note("text"));
    Tap("Top/Button");
    EXPECT_THAT(TakeHeard(), ElementsAre("linker", "text"));

    // A disabled linker stops forwarding while the button itself still clicks, which gives the one
    // "text". Making the linker not interactable silences the button too, so the last tap adds
    // nothing.
    linker.SetEnabled(false);
    Tap("Top/Button");
    linker.SetInteractable(false);
    Tap("Top/Button");
    EXPECT_THAT(heard, ElementsAre("text"));
}

TEST_F(Buttons, ReadTheirCaptionAsAWholeNumberOrZero) {
    auto& button = *Spawn("{template: templates/button, components: {TextButton: }}").FindOwn<TextButton>();
    // The entire caption has to be a number: "1.5K" gives 0 rather than 1. The last one is too
    // large for an int and gives 0 as well.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {"-7", -7}, {"1.5K", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [caption, number] : cases) {
        button.SetText(caption);
        EXPECT_EQ(button.GetInt(), number) << caption;
    }
}

}  // namespace
}  // namespace kit
