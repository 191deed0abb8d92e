#include <nlohmann/json.hpp>

#include "game/level/game_level.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/scene_renovate_ui.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using namespace testing;
using nlohmann::json;

struct Setting {
    const char* name;
    float framesPerSecond;
    engine::Vec2 screenSize{540, 960};
    bool killedHalfWay = false;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

class FirstLevel : public PlaythroughTest, public WithParamInterface<Setting> {
protected:
    /// Every file below Saves but the last good copies, by its path there.
    json Saves() const {
        const auto folder = dataFolder.path() / "Saves";
        json files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
            if (file.is_regular_file() && file.path().extension() != ".good")
                files[file.path().lexically_relative(folder).string()] = json::parse(dataFolder.Read(file));
        return files;
    }

    void ExpectSavesOfAFinishedLevel() const {
        json saves = Saves();
        EXPECT_EQ(saves["App/Analytics.save"]["Checkpoint"], json(checkpoints));
        saves.erase("App/Analytics.save");

        // These vary from run to run: each must be there, of its type, and above 0.
        const auto settle = [](json& value) {
            EXPECT_GT(value, 0);
            value = value.is_number_float() ? "float" : "int";
        };
        settle(saves["CrossLevel/Currencies.save"]["SoftCurrencyAmount"]);
        settle(saves["meadow/LevelDefault.save"]["SpeedBoostersUseCount"]);
        for (json& level : saves["meadow/ProducersUpgrade.save"]) settle(level);
        EXPECT_EQ(saves["meadow/upgrades.save"]["customer_2"], true);
        saves.erase("meadow/upgrades.save");

        EXPECT_EQ(saves, json::parse(R"({
            "CrossLevel/Currencies.save": {"SoftCurrencyAmount": "float"},
            "CrossLevel/Default.save": {"CurrentLevel": 1, "Renovate_Level": 1},
            "meadow/BuyZones.save": {"crayon": true, "brush": true},
            "meadow/FirstShowBoxes.save": {"Welcome": true},
            "meadow/Image.save": {"ImageColoredPixes": 576},
            "meadow/LevelDefault.save": {"FirstLaunch": true, "SpeedBoostersUseCount": "int"},
            "meadow/ProducersUpgrade.save": {"crayon_upgradeLevel": "int", "brush_upgradeLevel": "int"},
            "meadow/Renovate": {"Renovate_Level": 2},
            "meadow/Tutorial.save":
                {"BuyZone_completed": true, "UpgradeStation_completed": true, "LevelUpgrade_completed": true}
        })"));
    }

    void ExpectEachCheckpointOnce() const {
        ASSERT_GE(checkpoints.size(), 8u);
        EXPECT_THAT(std::span(checkpoints).first(8),
                    ElementsAre("FirstLaunch", "meadow_Started", "Tutorial_BuyZone_Start",
                                "BuyZone_meadow_Crayon Stand", "Tutorial_BuyZone_Complete",
                                "Tutorial_UpgradeStation_Start", "Tutorial_UpgradeStation_Complete",
                                "Tutorial_LevelUpgrade_Start"));
        EXPECT_THAT(checkpoints,
                    IsSupersetOf({"Tutorial_LevelUpgrade_Complete", "BuyZone_meadow_Brush Stand",
                                  "crayon_meadow_Milestone_5", "crayon_meadow_Milestone_10",
                                  "brush_meadow_Milestone_5", "SceneRenovation_1", "meadow_Completed"}));
        EXPECT_THAT(std::set(checkpoints.begin(), checkpoints.end()), SizeIs(checkpoints.size()));
    }
};

TEST_P(FirstLevel, IsPlayedFromTheTutorialToTheNextLevel) {
    options.framesPerSecond = GetParam().framesPerSecond;
    screenSize = GetParam().screenSize;
    Start();
    if (GetParam().killedHalfWay) {
        PlayUntil([&] { return stage().paintedShare() >= 0.5f; });
        const int painted = stage().paintedPixels();
        Start();
        PlayUntil([] { return true; });
        EXPECT_EQ(stage().paintedPixels(), painted);
    }
    player->PlayToLevel(1);
    ExpectSavesOfAFinishedLevel();
    ExpectEachCheckpointOnce();
    PlayUntil([&] { return stage().level->id() == "seaside"; });
}

INSTANTIATE_TEST_SUITE_P(
    , FirstLevel,
    Values(Setting{"At15Frames", 15}, Setting{"At60Frames", 60}, Setting{"At144Frames", 144},
           Setting{.name = "At15FramesKilledHalfWay", .framesPerSecond = 15, .killedHalfWay = true},
           Setting{.name = "At60FramesKilledHalfWay", .framesPerSecond = 60, .killedHalfWay = true},
           Setting{.name = "At144FramesKilledHalfWay", .framesPerSecond = 144, .killedHalfWay = true},
           Setting{"OnATallPhone", 15, {405, 945}}, Setting{"OnATablet", 15, {720, 960}},
           Setting{"OnAWideScreen", 15, {1280, 720}}),
    PrintToStringParamName());

// Both for a player who buys what they like and for one who does only what it shows.
TEST_F(PlaythroughTest, TheTutorialIsNeverLongWithoutAHint) {
    for (const auto spending : {bot::Spending::Everything, bot::Spending::AsTaught}) {
        SCOPED_TRACE(static_cast<int>(spending));
        options.spending = spending;
        DeleteSaves();
        Start();
        PlayUntil([&] { return !stage().lesson() || record().seconds > 120; });
        EXPECT_FALSE(stage().lesson());
        EXPECT_THAT(record().longestSilence, Optional(Le(15)));
    }
}

TEST_F(PlaythroughTest, TheSameSeedGivesTheSameRun) {
    const auto play = [&](std::uint32_t runSeed) {
        seed = runSeed;
        SkipTo(1, 1);
        Start();
        PlayUntil([&] { return record().seconds >= 90; });
        return record();
    };
    const bot::LevelRecord first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(PlaythroughTest, APictureFinishedUnderTheTutorialsMaskStillLeadsOn) {
    dataFolder.Write("Saves/meadow/Image.save", R"({"ImageColoredPixes": 550})");
    options.spending = bot::Spending::FirstZoneOnly;
    Start();
    PlayUntil([&] { return stage().level->id() == "seaside"; });
    EXPECT_THAT(checkpoints, Contains("Tutorial_UpgradeStation_Start"));
    EXPECT_THAT(checkpoints, Not(Contains("Tutorial_UpgradeStation_Complete")));
}

TEST_F(PlaythroughTest, AQuickSecondTapGetsNoSecondRenovationAtTheFirstOnesPrice) {
    Start();
    PlayUntil([&] { return stage().renovation->isRenovating(); });
    stage().renovatePopup->Show();
    stage().renovatePopup->FindBelow<game::SceneRenovatePriceButton>()->button().onClick.Dispatch();
    PlayUntil([&] { return !stage().renovation->isRenovating(); });
    EXPECT_EQ(stage().renovation->renovateManager->level(), 1);
}

TEST_F(PlaythroughTest, AButtonOutOfReachStopsTheBot) {
    SkipTo(1, 0);
    Start();
    PlayUntil([&] { return record().sales > 0; });
    stage().shopButton->transform().SetPosition({-5000, 0, 0});
    EXPECT_THAT([&] { player->PlayToLevel(2); }, ThrowsMessage<bot::Failure>(HasSubstr("out of reach")));
}

}  // namespace
