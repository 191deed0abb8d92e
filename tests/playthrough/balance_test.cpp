#include "game/level/game_level.hpp"
#include "kit/currencies/currency_model.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using namespace testing;
using bot::Goods;

struct Level {
    const char* id;
    int index;
    /// Those that a player has made in the levels before.
    int renovations;
    float fewestMinutes;
    float mostMinutes;
};

constexpr Level levels[] = {{"meadow", 0, 0, 4, 7},
                            {"seaside", 1, 1, 8, 15},
                            {"candy", 2, 1, 8, 15},
                            {"forest", 3, 2, 8, 15},
                            {"space", 4, 2, 8, 15}};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.id;
}

void ExpectGoodPace(const Level& level, const bot::LevelRecord& record) {
    SCOPED_TRACE(record.Summary());
    EXPECT_EQ(record.id, level.id);
    EXPECT_THAT(record.firstSale, Optional(Le(20)));
    EXPECT_THAT(record.seconds / 60, AllOf(Ge(level.fewestMinutes), Le(level.mostMinutes)));
    EXPECT_LE(record.longestWait, 45);
    EXPECT_EQ(record.zonesLeft, 0);
    EXPECT_GE(record.milestones, 2);
    EXPECT_GE(record.Count(Goods::Boost), 1);
    // Seconds of what the shop really earned in the minute after each offer.
    EXPECT_THAT(record.boostPrices, AllOf(Not(IsEmpty()), Each(AllOf(Ge(5), Le(180)))));
}

TEST_F(PlaythroughTest, AllFiveLevelsAreFinishedAtAGoodPace) {
    Start();
    int renovations = 0;
    for (const Level& level : levels) {
        EXPECT_EQ(renovations, level.renovations) << level.id;
        player->PlayToLevel(level.index + 1);
        ExpectGoodPace(level, record());
        renovations += record().Count(Goods::Renovation);
    }

    // Past the last level, its finished picture is shown again.
    PlayUntil([&] { return player->records().size() == 6; });
    EXPECT_EQ(record().id, "space");
    EXPECT_TRUE(record().completed);
    player->PlayToLevel(7);
}

class Balance : public PlaythroughTest, public WithParamInterface<Level> {
protected:
    void StartLevel() {
        SkipTo(GetParam().index, GetParam().renovations);
        Start();
    }
};

TEST_P(Balance, BuyingIsAtLeastThreeTimesAsFastAsTheFirstZoneAlone) {
    StartLevel();
    player->PlayToLevel(GetParam().index + 1);
    const float seconds = record().seconds;

    options.spending = bot::Spending::FirstZoneOnly;
    StartLevel();
    PlayUntil([&] { return record().completed || record().seconds >= 3 * seconds; });
    EXPECT_FALSE(record().completed) << record().Summary();
    EXPECT_THAT(record().purchases, SizeIs(1));
}

// Nothing that is bought is ever lost, so an income that cannot be missed at the start is safe for good.
TEST_P(Balance, TheFirstCoinsBuyAZoneAndNothingElse) {
    options.spending = bot::Spending::FirstZoneOnly;
    StartLevel();
    PlayUntil([] { return true; });
    EXPECT_EQ(stage().wallet->amount(), 5);
    const auto offers = stage().offers();
    EXPECT_EQ(offers[0].kind, Goods::Zone);
    EXPECT_EQ(offers[0].price, 5);
    EXPECT_GT(offers[1].price, 5);
    PlayUntil([&] { return stage().wallet->amount() > 5; });
}

INSTANTIATE_TEST_SUITE_P(, Balance, ValuesIn(levels), PrintToStringParamName());

}  // namespace
