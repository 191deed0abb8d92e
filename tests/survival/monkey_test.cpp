/*
 * Lets random input loose on a running game and then has the bot play on, so that a state with no
 * way forward shows up as a failed playthrough. The base fixture starts the game, lets the monkey
 * play, then hands over to a new bot. The last two tests do without the monkey and set up one
 * awkward moment by hand.
 */
#include "survival/monkey.hpp"

#include "engine/runtime/application.hpp"
#include "game/containers/world.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "kit/popups/popup_storage.hpp"

namespace {

class MonkeyTest : public NumberedSurvivalTest {
protected:
    /// Then hands the running game to the bot.
    void LetLoose(double seconds) {
        Start();
        Monkey(dice).Play(seconds);
        // The monkey may have resized the window, so the bot gets back the size the test set.
        engine::screen().size = screenSize;
        // A new bot, which carries nothing over from before the monkey's turn.
        player.emplace(options);
    }

    void LetLooseThenFinish(double seconds) {
        LetLoose(seconds);
        // A level that the monkey has finished would prove nothing, so the bot goes on to the next.
        PlayUntil([&] { return !stage().level->completed() || player->currentLevel() >= LevelCount(); });
        FinishLevel();
    }
};

class LongMonkeyTest : public MonkeyTest {};

TEST_P(LongMonkeyTest, AfterAnHourTheLevelCanBeFinished) {
    LetLooseThenFinish(3600);
}

INSTANTIATE_TEST_SUITE_P(Level, LongMonkeyTest, testing::Values(0));

TEST_P(MonkeyTest, AfterAFewMinutesTheLevelCanBeFinished) {
    for (const double seconds : {20, 180}) {
        SkipTo(GetParam(), 0);
        LetLooseThenFinish(seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, MonkeyTest, testing::Range(0, LevelCount()));

class TutorialMonkeyTest : public MonkeyTest {};

// The tutorial holds the screen, so it is where a stray tap can leave no way on.
TEST_P(TutorialMonkeyTest, WhereverItStopsTheTutorialCanBeFinished) {
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        // Without saves each round begins at the tutorial again.
        DeleteSaves();
        LetLoose(dice.Between(5, 90));
        ASSERT_NO_THROW(PlayUntil([&] { return !stage().lesson(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Part, TutorialMonkeyTest, testing::Range(0, 3));

TEST_F(SurvivalTest, TheTutorialsCircleKeepsToItsTargetThroughAResize) {
    screenSize = {1920, 1080};
    Start();
    for (int frame = 0; frame < 40; ++frame) runtime->Step(0.25f);
    // Ten seconds in, as 40 frames of 0.25 s have passed, the wide window turns tall.
    engine::screen().size = {540, 960};
    PlayUntil([&] { return !stage().lesson(); });
}

TEST_F(SurvivalTest, TheTutorialClosesAPopupThatCoversTheOneItPointsInto) {
    Start();
    PlayUntil([&] { return !stage().world->producers().empty(); });
    runtime->Step(0.25f);
    const auto station = stage().world->points().front()->popup;
    const auto settings = station->popupStorage->Get("Settings");
    station->Show();
    settings->Show();
    ASSERT_FALSE(station->isHidden() || settings->isHidden());

    // A minute of game time without the bot, so the tutorial itself has to close the popup.
    for (int frame = 0; frame < 240; ++frame) runtime->Step(0.25f);
    EXPECT_TRUE(settings->isHidden());
    PlayUntil([&] { return !stage().lesson(); });
}

}  // namespace
