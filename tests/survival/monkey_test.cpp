#include "survival/monkey.hpp"

#include "engine/runtime/application.hpp"
#include "game/level/game_level.hpp"

namespace {

class MonkeyTest : public NumberedSurvivalTest {
protected:
    void LetLooseThenFinish(double seconds) {
        Start();
        Monkey(dice).Play(seconds);

        engine::screen().size = screenSize;
        player.emplace(options);
        // A level that the monkey has finished would prove nothing, so the bot goes on to the next.
        PlayUntil([&] { return !stage().level->completed() || player->currentLevel() >= levelCount; });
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

INSTANTIATE_TEST_SUITE_P(Level, MonkeyTest, testing::Range(0, levelCount));

}  // namespace
