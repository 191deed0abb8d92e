#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "kit/currencies/currency_model.hpp"
#include "playthrough/playthrough_test.hpp"
#include "support/levels.hpp"

namespace {

using namespace testing;
using bot::Goods;

using support::GameLevels;
using support::Level;

void ExpectGoodPace(const Level& level, const bot::LevelRecord& record) {
    SCOPED_TRACE(record.Summary());
    // The first level is short, since it teaches.
    const auto [fewestMinutes, mostMinutes] = level.index == 0 ? std::pair(4, 7) : std::pair(8, 15);
    EXPECT_EQ(record.id, level.id);
    EXPECT_THAT(record.firstSale, Optional(Le(20)));
    EXPECT_THAT(record.seconds / 60, AllOf(Ge(fewestMinutes), Le(mostMinutes)));
    EXPECT_LE(record.longestWait, 45);
    EXPECT_EQ(record.zonesLeft, 0);
    EXPECT_GE(record.milestones, 2);
    EXPECT_GE(record.Count(Goods::Boost), 1);
    // Seconds of what the shop really earned in the minute after each offer.
    EXPECT_THAT(record.boostPrices, AllOf(Not(IsEmpty()), Each(AllOf(Ge(5), Le(180)))));
}

/// The level in which the wallet first holds the price of each renovation, in order: the first while the
/// first shop is still small, the second in the middle of the game. A renovation asks for its price but does
/// not take it, so that is when the player can have it.
const std::vector<std::string> renovationSchedule = {"meadow", "candy"};

TEST_F(PlaythroughTest, EveryLevelIsFinishedAtAGoodPaceAndBringsItsRenovations) {
    Start();
    std::vector<std::string> renovationsAffordableIn;
    const auto watchRenovation = [&](const Level& level) {
        const game::SceneRenovation& renovation = *stage().renovation;
        if (!renovation.isRenovating() && !renovation.IsFullyRenoved() &&
            renovation.renovateManager->level() == std::ssize(renovationsAffordableIn) &&
            stage().wallet->amount() >= renovation.GetPrice())
            renovationsAffordableIn.push_back(level.id);
    };
    for (const Level& level : GameLevels()) {
        PlayUntil([&] {
            watchRenovation(level);
            return player->currentLevel() > level.index;
        });
        player->PlayToLevel(level.index + 1);
        ExpectGoodPace(level, record());
    }
    EXPECT_EQ(renovationsAffordableIn, renovationSchedule);

    // Past the last level, its finished picture is shown again.
    const auto count = static_cast<int>(GameLevels().size());
    PlayUntil([&] { return std::ssize(player->records()) == count + 1; });
    EXPECT_EQ(record().id, GameLevels().back().id);
    EXPECT_TRUE(record().completed);
    player->PlayToLevel(count + 2);
}

class Balance : public PlaythroughTest, public WithParamInterface<Level> {
protected:
    /// With the renovations that a player who has come this far has bought, which the levels before decide.
    void StartLevel() {
        if (!renovations) {
            renovations = 0;
            if (GetParam().index > 0) {
                Start();
                player->PlayToLevel(GetParam().index);
                renovations = stage().renovation->renovateManager->level();
            }
        }
        SkipTo(GetParam().index, *renovations);
        Start();
    }

    std::optional<int> renovations;
};

TEST_P(Balance, BuyingIsAtLeastThreeTimesAsFastAsTheFirstZoneAlone) {
    StartLevel();
    player->PlayToLevel(GetParam().index + 1);
    const float seconds = record().seconds;

    options.spending = bot::Spending::FirstZoneOnly;
    StartLevel();
    PlayUntil([&] { return record().completed || record().seconds >= 3 * seconds; }, 4 * seconds);
    EXPECT_FALSE(record().completed) << record().Summary();
    EXPECT_THAT(record().purchases, SizeIs(1));
}

// Nothing that is bought is ever lost, so an income that cannot be missed at the start is safe for good.
TEST_P(Balance, TheFirstCoinsBuyAZoneAndNothingElse) {
    options.spending = bot::Spending::FirstZoneOnly;
    SkipTo(GetParam().index, 0);
    Start();
    PlayUntil([] { return true; });
    const auto start = static_cast<float>(stage().level->config().startAmount);
    EXPECT_EQ(stage().wallet->amount(), start);
    const auto offers = stage().offers();
    EXPECT_EQ(offers[0].kind, Goods::Zone);
    EXPECT_EQ(offers[0].price, start);
    EXPECT_GT(offers[1].price, start);
    PlayUntil([&] { return stage().wallet->amount() > start; });
}

INSTANTIATE_TEST_SUITE_P(, Balance, ValuesIn(GameLevels()), PrintToStringParamName());

}  // namespace
