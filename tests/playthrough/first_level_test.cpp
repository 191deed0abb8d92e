/*
 * Has a bot play the first level under several frame rates and screen shapes, with and without a
 * restart half way, and checks the save files and the checkpoints it leaves. ContentsOf first
 * reads from the running stage what the level holds, and both checks build their expectations from
 * that. The other tests cover the tutorial, repeatable runs, a second tap on a price and how the
 * bot gives up. Options, seed and prepared saves are set before Start.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "core/modules/modules.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/items/item_config.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/painting/target_image.hpp"
#include "game/producers/milestones.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/scene_renovate_ui.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "playthrough/playthrough_test.hpp"
#include "support/levels.hpp"

namespace {

using namespace testing;
using nlohmann::json;

// One way to run the level. Fields left out keep a phone-shaped screen and an uninterrupted run.
struct Setting {
    const char* name;
    float framesPerSecond;
    engine::Vec2 screenSize{540, 960};
    bool killedHalfWay = false;
};

// Supplies the test's name through PrintToStringParamName, so names must be unique and made of
// letters, digits and underscores.
void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

/// What the first level is made of, as the running game has it, so that a new station needs no edit here.
struct Contents {
    struct Station {
        std::string item;
        std::string upgrade;
        /// The levels at which its milestones are reached.
        std::vector<int> milestones;
    };

    std::string id;
    /// By id.
    std::map<std::string, std::string> zoneNames;
    /// The one that the start money buys.
    std::string firstZone;
    std::vector<Station> stations;
    int pixels = 0;
};

// Call it once the level is running, since prices, stations and the picture are read from live
// objects.
Contents ContentsOf(const bot::Stage& stage) {
    Contents contents{.id = stage.level->id()};
    for (const auto& zone : stage.zones) {
        contents.zoneNames[zone->config().id] = zone->config().name;
        // Expects one zone within the start money; if several were, the last would win.
        if (zone->price() <= static_cast<float>(stage.level->config().startAmount))
            contents.firstZone = zone->config().name;
    }
    // Inactive objects are searched too, since a station belongs to the level even while it is not
    // yet in use.
    for (const auto& station :
         stage.level->sceneObject().FindAllBelow<game::ProducersUpgradePoint>(engine::Inactive::Include)) {
        // The reference holds only until the next emplace_back, so it is not kept beyond this
        // round.
        Contents::Station& made = contents.stations.emplace_back(station->itemConfig().id, station->id());
        for (const auto& milestone :
             station->FindAllBelow<game::ProducerMilestone>(engine::Inactive::Include))
            made.milestones.push_back(milestone->level());
    }
    const auto& picture = *core::Modules::Get<game::TargetImage>();
    // The smaller number counts: 600 segments asked of a picture with 500 pixels would give 500.
    contents.pixels = std::min(stage.level->image().gameSegments, static_cast<int>(picture.pixels().size()));
    return contents;
}

class FirstLevel : public PlaythroughTest, public WithParamInterface<Setting> {
protected:
    /// Every file below Saves but the last good copies, by its path there.
    json Saves() const {
        const auto folder = dataFolder.path() / "Saves";
        json files;
        // Keys are paths such as App/Analytics.save. A file that is not valid JSON throws here and
        // fails the test.
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
            if (file.is_regular_file() && file.path().extension() != ".good")
                files[file.path().lexically_relative(folder).string()] = json::parse(dataFolder.Read(file));
        return files;
    }

    // Compares the whole save tree at once, so a file or key that nobody expected fails as surely
    // as a missing one. What varies is first checked on its own, then erased or replaced by a
    // fixed word.
    void ExpectSavesOfAFinishedLevel() const {
        const std::string& id = contents.id;
        json saves = Saves();
        // The saved list must match what the fixture saw, in the same order and across a restart.
        EXPECT_EQ(saves["App/Analytics.save"]["Checkpoint"], json(checkpoints));
        saves.erase("App/Analytics.save");

        // These vary from run to run: each must be there, of its type, and above 0.
        const auto settle = [](json& value) {
            // A missing key reads as null, which sorts below every number, so it fails here.
            EXPECT_GT(value, 0);
            // Puts the type in place of the value, so 37 becomes "int" and the final comparison
            // can still ask for it.
            value = value.is_number_float() ? "float" : "int";
        };
        settle(saves["CrossLevel/Currencies.save"]["SoftCurrencyAmount"]);
        settle(saves[id + "/LevelDefault.save"]["SpeedBoostersUseCount"]);
        for (json& level : saves[id + "/ProducersUpgrade.save"]) settle(level);
        // One entry of this file is required and the others are left open, so the file is taken
        // out before the comparison.
        EXPECT_EQ(saves[id + "/upgrades.save"]["customer_2"], true);
        saves.erase(id + "/upgrades.save");

        json zones, stations;
        for (const auto& [zone, name] : contents.zoneNames) zones[zone] = true;
        // Station levels were settled to their type above, so the word is expected here and not a
        // number.
        for (const auto& station : contents.stations) stations[station.item + "_upgradeLevel"] = "int";
        EXPECT_EQ(saves,
                  json({
                      {"CrossLevel/Currencies.save", {{"SoftCurrencyAmount", "float"}}},
                      {"CrossLevel/Default.save", {{"CurrentLevel", 1}, {"Renovate_Level", 1}}},
                      {id + "/BuyZones.save", zones},
                      {id + "/FirstShowBoxes.save", {{"Welcome", true}}},
                      {id + "/Image.save", {{"ImageColoredPixes", contents.pixels}}},
                      {id + "/LevelDefault.save", {{"FirstLaunch", true}, {"SpeedBoostersUseCount", "int"}}},
                      {id + "/ProducersUpgrade.save", stations},
                      {id + "/Renovate", {{"Renovate_Level", 2}}},
                      {id + "/Tutorial.save",
                       {{"BuyZone_completed", true},
                        {"UpgradeStation_completed", true},
                        {"LevelUpgrade_completed", true}}},
                  }));
    }

    // The opening must come in a fixed order, while later checkpoints depend on how the bot plays
    // and are only looked up.
    void ExpectEachCheckpointOnce() const {
        const std::string& id = contents.id;
        // Has to stop the check, not just record a failure, because taking the first 8 of fewer
        // elements is undefined.
        ASSERT_GE(checkpoints.size(), 8u);
        EXPECT_THAT(std::span(checkpoints).first(8),
                    ElementsAre("FirstLaunch", id + "_Started", "Tutorial_BuyZone_Start",
                                "BuyZone_" + id + "_" + contents.firstZone, "Tutorial_BuyZone_Complete",
                                "Tutorial_UpgradeStation_Start", "Tutorial_UpgradeStation_Complete",
                                "Tutorial_LevelUpgrade_Start"));

        std::vector<std::string> awaited{"Tutorial_LevelUpgrade_Complete", "SceneRenovation_1",
                                         id + "_Completed"};
        for (const auto& [zone, name] : contents.zoneNames) awaited.push_back("BuyZone_" + id + "_" + name);
        // Every milestone up to the level that each station reached, and at least its first.
        json saves = Saves();
        for (const auto& station : contents.stations) {
            // Names count one higher than the level: a station with milestones at 4 and 9 that got
            // to 6 awaits only Milestone_5.
            const int level = saves[id + "/ProducersUpgrade.save"][station.item + "_upgradeLevel"];
            EXPECT_GE(level, std::ranges::min(station.milestones)) << station.item;
            for (const int milestone : station.milestones)
                if (milestone <= level)
                    awaited.push_back(fmt::format("{}_{}_Milestone_{}", station.upgrade, id, milestone + 1));
        }
        EXPECT_THAT(checkpoints, IsSupersetOf(awaited));
        // A set drops duplicates, so the sizes agree only if no checkpoint came twice, even after
        // a restart.
        EXPECT_THAT(std::set(checkpoints.begin(), checkpoints.end()), SizeIs(checkpoints.size()));
    }

    Contents contents;
};

TEST_P(FirstLevel, IsPlayedFromTheTutorialToTheNextLevel) {
    options.framesPerSecond = GetParam().framesPerSecond;
    screenSize = GetParam().screenSize;
    Start();
    // The condition holds at once, so this plays no further than it must before the stage is read.
    PlayUntil([] { return true; });
    contents = ContentsOf(stage());
    if (GetParam().killedHalfWay) {
        PlayUntil([&] { return stage().paintedShare() >= 0.5f; });
        const int painted = stage().paintedPixels();
        // Starts again on the saves of the interrupted run, so the painted pixels must come back
        // exactly.
        Start();
        PlayUntil([] { return true; });
        EXPECT_EQ(stage().paintedPixels(), painted);
    }
    // Levels count from 0, so this plays until the first one is done. The saves are compared
    // before the next level is awaited, which could add files of its own.
    player->PlayToLevel(1);
    ExpectSavesOfAFinishedLevel();
    ExpectEachCheckpointOnce();
    PlayUntil([&] { return stage().level->id() == support::GameLevels().at(1).id; });
}

// The restart is tried at each frame rate, since it may fall at a different point of a frame; the
// screen shapes are tried at 15 frames only.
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
        // Without this the second round would find the tutorial already done.
        DeleteSaves();
        Start();
        // The time limit only ends the wait; the next line tells whether the lesson was really
        // over.
        PlayUntil([&] { return !stage().lesson() || record().seconds > 120; });
        EXPECT_FALSE(stage().lesson());
        // Optional also fails when no silence was measured at all.
        EXPECT_THAT(record().longestSilence, Optional(Le(15)));
    }
}

TEST_F(PlaythroughTest, TheSameSeedGivesTheSameRun) {
    // Returns a copy of the record, so the first result outlives the restarts that follow.
    const auto play = [&](std::uint32_t runSeed) {
        seed = runSeed;
        SkipTo(1, 1);
        Start();
        PlayUntil([&] { return record().seconds >= 90; });
        return record();
    };
    const bot::LevelRecord first = play(7);
    EXPECT_EQ(play(7), first);
    // Without a differing seed, records that never vary would pass the check above as well.
    EXPECT_NE(play(8), first);
}

TEST_F(PlaythroughTest, APictureFinishedUnderTheTutorialsMaskStillLeadsOn) {
    // Must be written before Start, which then finds the picture well advanced while the tutorial
    // has yet to begin.
    dataFolder.Write("Saves/meadow/Image.save", R"({"ImageColoredPixes": 550})");
    // The bot buys no station upgrade, so that lesson is still open when the picture is finished.
    options.spending = bot::Spending::FirstZoneOnly;
    Start();
    PlayUntil([&] { return stage().level->id() == support::GameLevels().at(1).id; });
    EXPECT_THAT(checkpoints, Contains("Tutorial_UpgradeStation_Start"));
    EXPECT_THAT(checkpoints, Not(Contains("Tutorial_UpgradeStation_Complete")));
}

TEST_F(PlaythroughTest, AQuickSecondTapGetsNoSecondRenovationAtTheFirstOnesPrice) {
    Start();
    PlayUntil([&] { return stage().renovation->isRenovating(); });
    // Opens the popup again and fires its price button directly, as a second tap would while the
    // first renovation is running. The level must end at 1, not 2.
    stage().renovatePopup->Show();
    stage().renovatePopup->FindBelow<game::SceneRenovatePriceButton>()->button().onClick.Dispatch();
    PlayUntil([&] { return !stage().renovation->isRenovating(); });
    EXPECT_EQ(stage().renovation->renovateManager->level(), 1);
}

TEST_F(PlaythroughTest, AWaitInVainGivesUpNamingTheLineThatWaits) {
    Start();
    // Names the line of the lambda below, which the failure message quotes, so the two must stay
    // next to each other.
    const int line = __LINE__ + 1;
    const auto waitInVain = [&] { PlayUntil([] { return false; }, 60); };
    EXPECT_THAT(waitInVain,
                ThrowsMessage<bot::Failure>(HasSubstr(fmt::format(
                    "waited 60 game seconds in vain for what first_level_test.cpp:{} awaits", line))));
}

TEST_F(PlaythroughTest, AButtonOutOfReachStopsTheBot) {
    SkipTo(1, 0);
    Start();
    // A first sale shows that the shop is running before its button is taken away.
    PlayUntil([&] { return record().sales > 0; });
    // Far off the screen, so the bot has to fail with a message instead of tapping at nothing.
    stage().shopButton->transform().SetPosition({-5000, 0, 0});
    EXPECT_THAT([&] { player->PlayToLevel(2); }, ThrowsMessage<bot::Failure>(HasSubstr("out of reach")));
}

}  // namespace
