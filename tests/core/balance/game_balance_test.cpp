/*
 * Pins the numbers that balance formulas and rounding modes must give, from short tables of early
 * levels to levels as high as INT_MAX. Config builds each formula from a line of YAML, so a case
 * shows all its settings beside the expected values.
 */
#include <climits>

#include "core/balance/game_balance_value_config.hpp"
#include "core/core_test.hpp"

namespace core {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

GameBalanceValueConfig Config(const std::string& yaml) {
    static const std::string file = "balance";
    return Data(DataNode::Parse(yaml, file)).As<GameBalanceValueConfig>();
}

TEST(GameBalance, GivesEachLevelItsValue) {
    // Exponent rounds at each level and goes on from the rounded value, with halves going to the
    // even number: 10, 15, 22.5 to 22, 33, 49.5 to 50. It also gains at least 1 a level, or 1
    // times 1.2 would round back to 1 for good. In the second Plus case the values equal 10 + 5 *
    // 2 * level^2, so level 4 gives 170. A Preset repeats its last value, and an empty one gives 0
    // whatever its start.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"{formula: Exponent, start: 10, step: 1.5}", {10, 15, 22, 33, 50, 75, 112, 168}},
        {"{formula: Exponent, start: 1, step: 1.2}", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"{formula: Exponent, start: 100, step: 1.15, round: Nearest50}",
         {100, 115, 132, 152, 175, 201, 231, 266}},
        {"{formula: Exponent, start: 1e9, step: 4}", {1e9, 4e9, 16e9, 64e9}},
        {"{formula: Plus, start: 10, step: 5}", {10, 15, 20, 25, 30}},
        {"{formula: Plus, start: 10, step: 5, stepGrowthRate: 2, stepGrowthAcceleration: 2}",
         {10, 20, 50, 100, 170}},
        {"{formula: Minus, start: 10, step: 2.5}", {10, 7.5, 5}},
        {"{formula: Preset, presetValues: [1, 2, 3]}", {1, 2, 3, 3, 3}},
        {"{formula: Preset, start: 9}", {0, 0}}};
    for (const auto& [yaml, values] : cases) {
        const auto config = Config(yaml);
        // A level below 0 gets the value of level 0.
        EXPECT_EQ(config.Calculate(-2), values.front()) << yaml;
        for (int level = 0; level < std::ssize(values); ++level)
            EXPECT_EQ(config.Calculate(level), values[level]) << yaml << " at " << level;
    }
}

// Growth stops at the largest float or int instead of overflowing, and the answer must not take
// two billion steps. With a step of 1 the least gain of 1 a level still applies, so a million
// levels turn 10 into 1,000,010. A step below 1 shrinks the value and gets no such gain.
TEST(GameBalance, AnAbsurdLevelSaturatesWithoutWalkingThere) {
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(Config("{formula: Exponent, start: 10, step: 1.5}").Calculate(INT_MAX), largest);
    EXPECT_EQ(Config("{formula: Exponent, start: 10, step: 1.0000001}").CalculateToInt(INT_MAX), INT_MAX);
    EXPECT_EQ(Config("{formula: Exponent, start: 10, step: 1}").Calculate(1'000'000), 1'000'010);
    EXPECT_LE(Config("{formula: Exponent, start: 10, step: 0.5}").Calculate(INT_MAX), 1);
}

TEST(GameBalance, RefusesAnUnsetFormulaAndALevelPastAStrictTable) {
    // Level 0 is the start itself, so an unset formula goes unnoticed until level 1 asks for it.
    EXPECT_EQ(Config("{start: 4}").Calculate(0), 4);
    EXPECT_THAT([] { Config("{start: 4}").Calculate(1); },
                ThrowsMessage<std::out_of_range>(HasSubstr("formula")));
    // With the flag off, the level after the last entry throws instead of repeating that entry.
    const auto strict =
        Config("{formula: Preset, presetValues: [1, 2], useLastWhenOutOfRangeOfPreset: false}");
    EXPECT_EQ(strict.Calculate(1), 2);
    EXPECT_THROW(strict.Calculate(2), std::out_of_range);
}

TEST(GameBalance, RoundsLargerValuesToCoarserSteps) {
    using enum GameBalanceRound;
    // The step grows with the value: Nearest5_10 takes 96 to 95 in fives, but 5016 to 5020 in
    // tens. Halves go to the even multiple: 12.5 is 2.5 fives, which becomes 2 fives, or 10.
    const std::tuple<GameBalanceRound, float, float> cases[] = {{None, 1.3f, 1.3f},
                                                                {Nearest0_75, 1.3f, 1.5f},
                                                                {Nearest5, 12.5f, 10},
                                                                {Nearest5_10, 96, 95},
                                                                {Nearest5_10, 5016, 5020},
                                                                {Nearest5_10_50, 986, 990},
                                                                {Nearest5_10_50, 1016, 1000},
                                                                {Nearest5_50_500, 1300, 1500},
                                                                {Nearest5_50_500_5000, 13'000, 15'000},
                                                                {Nearest500_2500_5000, 9'400, 9'500},
                                                                {Nearest500_2500_5000, 12'000, 12'500},
                                                                {Nearest500_2500_5000, 102'000, 100'000}};
    for (const auto& [round, value, rounded] : cases)
        EXPECT_EQ(GameBalanceRoundCalculator::RoundValue(round, value), rounded) << value;
}

}  // namespace
}  // namespace core
