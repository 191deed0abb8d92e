/*
 * Plays the Playground scene as a whole, with taps and frames rather than calls to single classes.
 * Launch goes through the loading screen, OpenSettings builds on it, and the tests then follow
 * money, volumes, messages and the tutorial mask across several frames. The last test skips the
 * loading screen and unloads the scene again and again while its animations are still running.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/services/haptics.hpp"
#include "engine/ui/slider.hpp"
#include "kit/animations/transform_puncher.hpp"
#include "kit/animations/tween_configs.hpp"
#include "kit/buttons/world_button.hpp"
#include "kit/effects/blinks.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/effects/move_fx.hpp"
#include "kit/effects/tween_effect.hpp"
#include "kit/hud/hud.hpp"
#include "kit/hud/message_presenter.hpp"
#include "kit/hud/text_counter.hpp"
#include "kit/kit_test.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"
#include "kit/views/view_presenter.hpp"

namespace kit {
namespace {

class Playground : public KitTest {
protected:
    /// As a player does, through the loading screen.
    void Launch() {
        // The step gives the Loading scene a frame before its button is tapped. The longer run
        // then covers the load, so that later taps reach the playground.
        OpenLoading();
        Step();
        Tap("Canvas/Play");
        Run(1.5f);
    }

    void OpenSettings() {
        Tap("Canvas/Open");
        Run(0.5f);
    }

    // Reads the level from the loaded audio asset, where a changed volume setting shows up.
    static float DecibelsOf(const std::string& group) {
        return assets().Load<AudioGroup>("configs/audio#" + group).decibels;
    }

    const std::string window = "Canvas/Settings/Content/Window";
    const std::string settings = window + "/Settings";
};

TEST_F(Playground, KeepsMoneyVolumesAndTheHapticSwitchThroughAReloadAndAKill) {
    Launch();
    Tap("Canvas/Earn");
    EXPECT_EQ(TextOf("Canvas/Money"), "1.5K");
    EXPECT_TRUE(Get<AudioSource>("Pops/Pop").isPlaying());
    EXPECT_TRUE(Service<Haptics>().playing());

    OpenSettings();
    // A tap lands on the middle of the slider, which sets it to 0.5, and that comes out as -20
    // decibels.
    Tap(settings + "/Music");
    Tap(settings + "/Haptics");
    Tap("Canvas/Earn");  // under the dimmer
    EXPECT_NEAR(DecibelsOf("Music"), -20, 0.1f);
    Tap(window + "/Close");
    // Gives the popup time to fade before a button behind it is tapped.
    Run(0.3f);

    Tap("Canvas/Reload");
    Run(1.5f);
    EXPECT_EQ(TextOf("Canvas/Money"), "1.5K");

    KillAndRestart();
    Launch();
    EXPECT_NEAR(DecibelsOf("Music"), -20, 0.1f);
    EXPECT_EQ(DecibelsOf("Sounds"), 0);
    // The display shows 3K only if two taps have counted: the one before the reload and the kill,
    // and this one. The tap under the dimmer must have earned nothing.
    Tap("Canvas/Earn");
    EXPECT_EQ(TextOf("Canvas/Money"), "3K");
    EXPECT_FALSE(Service<Haptics>().playing());

    OpenSettings();
    EXPECT_NEAR(Get<Slider>(settings + "/Music").value(), 0.5f, 0.01f);
    EXPECT_FALSE(IsActive(settings + "/Haptics/On"));
    EXPECT_TRUE(IsActive(settings + "/Haptics/Off"));
}

TEST_F(Playground, AnswersATapInTheWorldWithAMessageAViewAndAFadingHud) {
    Launch();
    // Hide and Show get the same key, `this`, so the message's end takes back the very request
    // that hid the HUD.
    Get<WorldButton>("Box").onClick.On([this] {
        Modules::Get<Hud>()->Hide(this);
        Get<ViewPresenter>("Canvas/Badge").Show(this);
        const auto message = Modules::Get<UiMessagePresenter>()->GetMessageView({2, 3, 0});
        message->SetMessage("Opened").onHide.On([this] { Modules::Get<Hud>()->Show(this); });
    });

    Tap("Box");
    Run(0.6f);
    EXPECT_EQ(TextOf("Canvas/Messages/Message/Label"), "Opened");
    EXPECT_THAT(ScaleOf("Canvas/Badge"), IsAt(1, 1, 1));
    EXPECT_EQ(AlphaOf("Canvas/Money"), 0);
    // Within this second the message hides, its onHide asks for the HUD again, and the HUD fades
    // back in.
    Run(1);
    EXPECT_FALSE(IsActive("Canvas/Messages/Message"));
    EXPECT_EQ(AlphaOf("Canvas/Money"), 1);
}

TEST_F(Playground, LetsTapsThroughTheTutorialMaskOnlyInItsCircle) {
    Launch();
    auto& mask = *Modules::Get<TutorialMask>();
    // The circle lies around the box, so the Earn button is outside it: the money stays at its
    // starting 5 while the box still answers with sparks.
    mask.ShowWorld(At("Box").transform().position(), 400);
    Run(1.1f);
    Tap("Canvas/Earn");
    Tap("Box");
    EXPECT_EQ(TextOf("Canvas/Money"), "5");
    EXPECT_TRUE(Get<ParticleSystem>("Box/Sparks").isPlaying());

    mask.Hide();
    Run(0.6f);
    Tap("Canvas/Earn");
    EXPECT_EQ(TextOf("Canvas/Money"), "1.5K");
}

TEST_F(Playground, UnloadsCleanlyInTheMiddleOfEveryAnimation) {
    WriteAsset("punch", "duration: 1");
    OpenPlayground();
    // The moments catch the animations at their start, midway and near their end. References are
    // fetched anew in each round because the load at its end replaces the scene's objects.
    for (const float moment : {0.0f, 0.05f, 0.15f, 0.3f, 0.7f, 1.15f}) {
        SCOPED_TRACE(moment);
        Transform& box = At("Box").transform();
        Transform& menagerie = Instantiate(assets().LoadTemplate("templates/menagerie")).transform();
        Tap("Canvas/Earn");
        Get<BasePopup>("Canvas/Shop").Show();
        Get<BasePopup>("Canvas/Settings").Show();
        Get<BasePopup>("Canvas/Settings").Hide();
        Modules::Get<Hud>()->Hide(this);
        Modules::Get<TutorialMask>()->Show();
        Modules::Get<SmokeParticle>()->Play({});
        Get<EmissionBlinker>("Menagerie/Blinker").ApplyBlink();
        Get<TextCounter>("Menagerie/Counter").SetCount(100);
        // Weak pointers keep nothing alive, so they expire after the load only if the unloaded
        // scene and its tweens have let go of these models.
        const std::weak_ptr<void> models[] = {
            Modules::Get<UiMessagePresenter>()->GetMessageView({}),
            TweenEffect::Start(tween::Scale(box, 2, 5), box),
            Get<MoveFx>("Menagerie").Move(box, menagerie, {}, false, 0, false),
            Get<TransformPuncher>("Menagerie").Punch(box, assets().Load<PunchConfig>("punch")),
        };
        Wait(moment);
        // Makes sure that plenty is still moving, since a count of zero after the load would
        // otherwise prove nothing.
        EXPECT_GT(tween::Count(), 20);

        Service<SceneLoader>().Load("Playground");
        Step();
        EXPECT_EQ(tween::Count(), 0);
        for (const auto& model : models) EXPECT_TRUE(model.expired());
    }
}

}  // namespace
}  // namespace kit
