/*
 * Tests the kit's services: currencies, analytics, sound volumes, haptics and the scene loader.
 * Most tests work through a model or module and then check what reaches the other end, such as a
 * save file, a display, an audio group, the haptic device or the analytics sink. Events are
 * written to `heard` as text, so one list proves both their values and their order. Several tests
 * kill and restart the engine to show what outlives a run.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/render/graphics.hpp"
#include "engine/services/analytics_sdk.hpp"
#include "engine/storage/serializer.hpp"
#include "kit/analytics/analytics_modules.hpp"
#include "kit/currencies/currencies_settings.hpp"
#include "kit/currencies/currency_display.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/currencies/currency_presenter.hpp"
#include "kit/haptics/haptic_module.hpp"
#include "kit/kit_test.hpp"
#include "kit/scenes/scene_item.hpp"
#include "kit/scenes/scene_load_manager.hpp"
#include "kit/sounds/sound_manager.hpp"

namespace kit {
namespace {

using Names = std::vector<std::string>;

class Currencies : public KitTest {
protected:
    Currencies() {
        // The three events get different words, so the lists below show which one fired and with
        // what amount.
        coins.onChange.On([this](float amount) { heard.push_back(fmt::format("is {}", amount)); });
        coins.earned.On([this](float amount) { heard.push_back(fmt::format("earned {}", amount)); });
        coins.used.On([this](float amount) { heard.push_back(fmt::format("used {}", amount)); });
    }

    // Built after the KitTest base, when the engine already exists. With nothing saved it starts
    // at 5.
    SoftCurrencyModel coins;
};

TEST_F(Currencies, AnnounceTheNewAmountAndThenTheChange) {
    // From 5, earning 2 gives 7 and the quiet 3 gives 10 without an "earned". Using 10 leaves 0.
    // The -5 is raised to 0 and still announced, and Use(4) stays at 0 yet reports the full 4.
    coins.Earn(2);
    coins.Earn(3, false);
    EXPECT_TRUE(coins.TryUse(10));
    coins.SetNewAmount(-5);
    coins.Use(4);
    EXPECT_THAT(heard, ElementsAre("is 7", "earned 2", "is 10", "is 0", "used 10", "is 0", "is 0", "used 4"));
}

TEST_F(Currencies, RefuseWhatIsNotPositiveAffordableAndFinite) {
    // Zero, negative, NaN and infinite amounts change nothing and announce nothing, and neither
    // does the 5.5 below, which is more than the 5 there are.
    for (const float amount : {0.0f, -1.0f, NAN, INFINITY}) {
        coins.Earn(amount);
        EXPECT_FALSE(coins.TryUse(amount)) << amount;
    }
    EXPECT_FALSE(coins.TryUse(5.5f));
    coins.SetNewAmount(NAN);
    coins.Use(-INFINITY);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(coins.amount(), 5);

    // The sum of 6e38 does not fit into a float and would become infinite, so the amount stays
    // where it was.
    coins.SetNewAmount(3e38f);
    coins.Earn(3e38f);
    EXPECT_EQ(coins.amount(), 3e38f);
}

TEST_F(Currencies, AreSavedUnderKeysOfTheirOwn) {
    coins.Earn(0.5f);
    // This model is a temporary and gone after the statement, so its 25, the starting 5 plus 20,
    // must have been handed over for saving by then.
    HardCurrencyModel().Earn(20);
    KillAndRestart();

    auto& saves = Service<Serializer>();
    EXPECT_EQ(saves.Load("SoftCurrencyAmount", "Saves/CrossLevel/Currencies.save", 0.0f), 5.5f);
    EXPECT_EQ(saves.Load("HardCurrencyAmount", "Saves/CrossLevel/Currencies.save", 0.0f), 25);
    // 5.5 becomes 6 here, whereas a display drops the fraction, as the next test shows with 4.7
    // and "4".
    EXPECT_EQ(SoftCurrencyModel().intAmount(), 6);
}

TEST_F(Currencies, ReachEveryLivingDisplayWithoutTheirFraction) {
    OpenPlayground();
    auto& model = *Modules::Get<SoftCurrencyModel>();
    auto& presenter = *Modules::Get<SoftCurrencyPresenter>();
    EXPECT_EQ(TextOf("Canvas/Money"), "5");

    // Spawned inactive so that the presenter can be set before the display is first enabled.
    // Enabling it then makes it the main display.
    auto& spare = Spawn(
        "{name: Spare, active: false, components: {Text: , Pulser: , "
        "SoftCurrencyDisplay: {_amountText: ., _mainDisplay: true}}}");
    Get<SoftCurrencyDisplay>("Spare").softCurrencyModel = presenter;
    spare.SetActive(true);
    EXPECT_EQ(&presenter.mainDisplay()->sceneObject(), &spare);

    Wait(1);
    // The new amount reaches both displays, and the older one jumps to 1.1 of its size at once,
    // with no frame in between.
    model.SetNewAmount(4.7f);
    EXPECT_EQ(TextOf("Spare"), "4");
    EXPECT_THAT(ScaleOf("Canvas/Money"), IsNear(Vec3(1.1f)));

    // The presenter has to forget a destroyed display and go on serving the one that is left.
    Destroy(spare);
    Step();
    model.SetNewAmount(999999.9f);
    // Without its fraction the amount is 999999, which is rounded within the thousands and does
    // not turn into a million.
    EXPECT_EQ(TextOf("Canvas/Money"), "1000K");
}

TEST_F(Currencies, FindTheirSettingsByTheNameOfTheClass) {
    // A missing asset gives null, and that answer is not remembered: the settings are found as
    // soon as the file exists.
    EXPECT_FALSE(CurrenciesSettings::data());
    WriteAsset("Settings/CurrenciesSettings", "energyMaxAmount: 30");
    EXPECT_EQ(CurrenciesSettings::data()->energyMaxAmount, 30);
}

// The fixture is itself the sink that the engine sends to, so events and notes end up in the same
// `heard`.
class Analytics : public KitTest, public AnalyticsSink {
protected:
    Analytics() {
        // The sink is put into the options first, and the restart builds an engine that uses it.
        options.devices.analytics = this;
        Restart();
    }

    void Record(std::string_view kind, std::string_view name) override {
        heard.push_back(fmt::format("{} {}", kind, name));
    }

    // Returns an empty list when nothing has been saved under the key.
    static Names Listed(const char* key, const char* file = "Saves/App/Analytics.save") {
        return Service<Serializer>().LoadFromFile(key, file, Names());
    }
};

TEST_F(Analytics, SendACheckpointOncePerInstallationAndADesignEventEveryTime) {
    // The second round stands for a later launch on the same device: both checkpoints are already
    // on record and stay silent, while the design event goes out again.
    for (int run = 0; run < 2; ++run) {
        OpenLoading();
        auto& analytics = *Modules::Get<IAnalytics>();
        // The listener has to be in place before the step, since that is when loading completes
        // and FirstLaunch is sent.
        analytics.loaded.On(Note("loaded"));
        EXPECT_FALSE(analytics.isLoaded());
        Step();
        analytics.SendCheckpoint("Meadow_Started");
        analytics.SendCheckpoint("Meadow_Started");
        analytics.SendEvent("Open", "Shop");
        KillAndRestart();
    }
    EXPECT_THAT(heard, ElementsAre("loaded", "checkpoint FirstLaunch", "checkpoint Meadow_Started",
                                   "design Shop_Open", "loaded", "design Shop_Open"));
    EXPECT_THAT(Listed("Checkpoint"), ElementsAre("FirstLaunch", "Meadow_Started"));
    EXPECT_THAT(Listed("Design"), ElementsAre("Shop_Open", "Shop_Open"));
}

TEST_F(Analytics, KeepAFlagForEachOnceOnlySend) {
    Step();
    PelkoAnalytics analytics;
    EXPECT_TRUE(analytics.isLoaded());
    // Writes by hand the flag of a checkpoint already sent, so "Old" must never reach the sink.
    // This also pins down the form of the key, on which existing saves depend.
    Service<Serializer>().SaveToFile("Old_checkpoint_fired", "Saves/App/Analytics.save", true);

    // The second round sends nothing. "Open" goes out as an event, as an event of the shop and as
    // a checkpoint, because each of these has a flag of its own.
    for (int round = 0; round < 2; ++round) {
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "Open");
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "Open", "Shop");
        IAnalyticsExtesions::SendCheckpointOnlyOnce(analytics, "Open");
        IAnalyticsExtesions::SendCheckpointOnlyOnce(analytics, "Old");
    }
    EXPECT_THAT(heard,
                ElementsAre("checkpoint FirstLaunch", "design Open", "design Shop_Open", "checkpoint Open"));
}

TEST_F(Analytics, StayOnTheDeviceWhenDebugging) {
    DebugAnalytics analytics;
    // Loading is made to last about 3.5 s: not done after 3.45, done after 3.55.
    Wait(3.45f);
    EXPECT_FALSE(analytics.isLoaded());
    Wait(0.1f);
    EXPECT_TRUE(analytics.isLoaded());

    analytics.SendCheckpoint("A");
    analytics.SendCheckpoint("A");
    analytics.SendDesignEvent("B");
    EXPECT_THAT(Listed("Checkpoint"), ElementsAre("A"));
    EXPECT_THAT(Listed("Design", "Analytics/History.save"), IsEmpty());

    // The history file is filled only by this call, and repeating it does not list the event
    // twice.
    analytics.SaveAllKeyEvents();
    analytics.SaveAllKeyEvents();
    EXPECT_THAT(Listed("Design", "Analytics/History.save"), ElementsAre("B"));
    EXPECT_THAT(heard, IsEmpty());
}

using Sounds = KitTest;

TEST_F(Sounds, TurnASettingIntoDecibelsAndMuteTheLowest) {
    OpenLoading();
    // Down to 0.05 the level is 40 * setting - 40, so 0.5 gives -20 and 0.05 gives -38. At 0.04
    // the formula would give -38.4, but the group is muted at -80 instead.
    const std::pair<float, float> cases[] = {{1, 0}, {0.5f, -20}, {0.05f, -38}, {0.04f, -80}, {0, -80}};
    for (const auto& [setting, decibels] : cases) {
        Modules::Get<SoundManager>()->settings().SetMusicVolume(setting);
        EXPECT_FLOAT_EQ(assets().Load<AudioGroup>("configs/audio#Music").decibels, decibels);
        EXPECT_EQ(assets().Load<AudioGroup>("configs/audio#Sounds").decibels, 0);
    }
}

TEST_F(Sounds, AnImpossibleSavedVolumeTakesTheGoodCopysBroughtIntoRangeOrTheDefaultAndTheOtherStays) {
    // The music's volume as saved, and in the good copy, and its decibels: 0 for the default or 1, -20 for
    // 0.5, -80 for 0.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"-1e30", "", 0},    {"-1e30", "0.5", -20}, {R"("nan")", "0.5", -20},
        {R"("nan")", "", 0}, {"2", "7", 0},         {"2", "-3", -80}};
    // With "2" saved, the value is out of range and the good copy is used: its 7 is lowered to 1,
    // which is 0 decibels, and its -3 is raised to 0, which is -80. An empty good copy means that
    // no such file is written, which leaves the default.
    for (const auto& [saved, goodCopy, decibels] : cases) {
        SCOPED_TRACE(saved);
        const auto volumes = [](std::string_view music) {
            return fmt::format(R"({{"SoundSetting": {{"musicVolume": {}, "soundsVolume": 0.5}}}})", music);
        };
        // The restart drops the settings held in memory. The files are written after it and before
        // the Loading scene, whose modules read them.
        KillAndRestart();
        // Clears what the previous case left behind, or its good copy would answer for this one.
        for (const char* ending : {".damaged", ".good"})
            std::filesystem::remove(dataFolder.path() / "Settings.save" += ending);
        dataFolder.Write("Settings.save", volumes(saved));
        if (*goodCopy) dataFolder.Write("Settings.save.good", volumes(goodCopy));
        heard.clear();
        Service<Serializer>().warn = [this](const std::string& line) { heard.push_back(line); };
        OpenLoading();
        Step();
        EXPECT_EQ(assets().Load<AudioGroup>("configs/audio#Music").decibels, decibels);
        // The sounds' volume of 0.5 is valid in the same file and must survive the repair of the
        // music's.
        EXPECT_EQ(assets().Load<AudioGroup>("configs/audio#Sounds").decibels, -20);
        // The file is set aside exactly as it was, so nothing of the player's data is lost.
        EXPECT_EQ(dataFolder.Read("Settings.save.damaged"), volumes(saved));
        EXPECT_THAT(heard, ElementsAre(HasSubstr("SoundSetting")));
    }
}

using HapticEffects = KitTest;

TEST_F(HapticEffects, PlayTheirOwnKindUnlessSwitchedOff) {
    using Service = IHapticService;
    // The order has to follow HapticKind, because the loop below casts the index to that type. The
    // alias hides the engine's Service function, which is why that one is written with its
    // namespace.
    constexpr std::array effects{&Service::Selection,   &Service::Success,     &Service::Warning,
                                 &Service::Failure,     &Service::LightImpact, &Service::MediumImpact,
                                 &Service::HeavyImpact, &Service::RigidImpact, &Service::SoftImpact};
    HapticService haptics;
    const auto& device = engine::Service<Haptics>();
    for (std::size_t kind = 0; kind < effects.size(); ++kind) {
        (haptics.*effects[kind])();
        EXPECT_EQ(device.playing(), static_cast<HapticKind>(kind));
    }
    EXPECT_TRUE(haptics.playing());
    // Lets the last effect end, so that silence after switching off cannot be mistaken for it.
    Run(1);

    haptics.SetEnabled(false);
    for (const auto effect : effects) (haptics.*effect)();
    EXPECT_FALSE(haptics.playing());
    EXPECT_FALSE(device.playing());
}

class SceneLoading : public KitTest {
protected:
    SceneLoading() { OpenLoading(); }

    SceneLoadManager& loader() { return *SceneLoadManager::instance(); }
    // Stops after 100 frames, so a load that never ends fails the checks that follow instead of
    // hanging the test.
    void FinishLoading() {
        for (int frame = 0; frame < 100 && loader().isLoading(); ++frame) Step();
    }
};

TEST_F(SceneLoading, FillsTheBarWhileTheNewSceneAlreadyRunsAndThenFades) {
    std::vector<float> before, after;
    loader().onLoadingStart.On(Note("start"));
    loader().onLoadingCompleted.On(Note("completed"));
    // Sorts the progress by whether the new scene was already loaded when it was reported.
    loader().onLoadingProgressChange.On(
        [&](float progress) { (loader().isLoadedInternal() ? after : before).push_back(progress); });

    loader().ChangeScene("Playground");
    // A change asked for during a load is ignored: the Playground still opens, and "start" is
    // heard once.
    loader().ChangeScene("Loading");
    EXPECT_EQ(TextOf("Services/Screen/Bar/Percent"), "0%");
    Run(0.25f);
    EXPECT_EQ(scene().name(), "Playground");
    EXPECT_TRUE(loader().isLoading());
    FinishLoading();

    EXPECT_THAT(heard, ElementsAre("start", "completed"));
    // Before the new scene is there, the bar reports just 0 and 0.45. The rest, up to 1, is
    // reported while that scene already runs, and it never goes back.
    EXPECT_THAT(before, ElementsAre(0, testing::FloatEq(0.45f)));
    EXPECT_TRUE(std::ranges::is_sorted(after));
    EXPECT_GT(after.front(), before.back());
    EXPECT_EQ(after.back(), 1);
    EXPECT_EQ(TextOf("Services/Screen/Bar/Percent"), "100%");
    // The screen outlasts the end of the load: still on after 0.4 s, off after 0.55 s.
    Wait(0.4f);
    EXPECT_TRUE(IsActive("Services/Screen"));
    Wait(0.15f);
    EXPECT_FALSE(IsActive("Services/Screen"));
}

TEST_F(SceneLoading, KeepsTheScreenUpForALoadThatFollowsAtOnce) {
    // Starts the second load from inside the first one's completion, so the screen must not begin
    // to fade between them.
    loader().onLoadingCompleted.Once([this] { loader().ChangeScene("Playground"); });
    loader().ChangeScene("Playground");
    Run(0.9f);
    EXPECT_EQ(AlphaOf("Services/Screen"), 1);

    FinishLoading();
    // Here the next load comes 0.2 s after the end, before the screen is gone. The check falls
    // 0.65 s after that end, when the old fade would long have switched the screen off.
    Wait(0.2f);
    loader().ChangeScene("Playground");
    Run(0.45f);
    EXPECT_TRUE(IsActive("Services/Screen"));
    EXPECT_EQ(AlphaOf("Services/Screen"), 1);
}

TEST_F(SceneLoading, RefusesAnUnknownSceneAndGoesOn) {
    // The name is checked before anything starts: no load is under way, no screen is shown, and
    // the next load works.
    EXPECT_THAT([this] { loader().ChangeScene("Atlantis"); },
                testing::ThrowsMessage<DataError>(HasSubstr("no scene \"Atlantis\"")));
    EXPECT_FALSE(loader().isLoading());
    EXPECT_FALSE(IsActive("Services/Screen"));

    Tap("Canvas/Play");
    FinishLoading();
    EXPECT_EQ(scene().name(), "Playground");
}

TEST_F(SceneLoading, KeepsItsFirstManagerWhenTheLoadingSceneComesAgain) {
    const auto first = SceneLoadManager::instance();
    loader().ChangeScene("Loading");
    FinishLoading();
    EXPECT_EQ(SceneLoadManager::instance().get(), first.get());
    // The Loading scene brings its own manager again, and a second set of services left over would
    // show up as another root.
    EXPECT_EQ(scene().allRoots().size(), 2u);
}

// Has no main canvas, so the test below deals with the resolution alone.
class PlainSceneItem : public SceneItem {
    Ref<Canvas> mainCanvas() const override { return nullptr; }
};

TEST_F(SceneLoading, TradesResolutionForFrameRateWithinItsLimits) {
    // Has to come before Spawn, which looks the class up by its name.
    Register<PlainSceneItem>();
    Spawn("components: {PlainSceneItem: {_iterationsToActualize: 8, _minFps: 32, _maxFps: 64}}");
    // 32 frames a second is the lower limit and already counts as too slow. The scale falls to
    // 0.85, then to 0.8 within one more second, but eight further seconds stop at 0.65, its
    // lowest.
    Run(5.5f, 1.0f / 32);
    EXPECT_FLOAT_EQ(graphics().renderScale(), 0.85f);
    Run(1, 1.0f / 32);
    EXPECT_FLOAT_EQ(graphics().renderScale(), 0.8f);
    Run(8, 1.0f / 32);
    EXPECT_FLOAT_EQ(graphics().renderScale(), 0.65f);
    // 48 lies between the limits and changes nothing. At 64, the upper limit, the scale climbs
    // back to 1 and no further.
    Run(4, 1.0f / 48);
    EXPECT_FLOAT_EQ(graphics().renderScale(), 0.65f);
    Run(10, 1.0f / 64);
    EXPECT_FLOAT_EQ(graphics().renderScale(), 1);
}

}  // namespace
}  // namespace kit
