/*
 * Pins down how numbers are rounded and written, using tables that pair an input with its exact
 * text. The cases sit on the borders where rounding rules differ: halves, unit changes, negative
 * values and values too large for the integer type. Text formatting takes halves away from zero,
 * whereas the number helpers take them to the even neighbour, so the two must not be swapped for
 * one another.
 */
#include "core/extensions/text_formatter.hpp"

#include <gtest/gtest.h>

#include "core/extensions/number_extensions.hpp"

namespace core {
namespace {

TEST(TextFormatter, ShortensAmountsToOneDecimal) {
    // The unit is chosen before rounding, so 999'999 becomes 1000K and not 1M. Rounding happens
    // once: 1'149'999 is 1.149999 million and gives 1.1M, where going through 1.15 would give
    // 1.2M. A zero decimal is dropped, B is the largest unit here, and the negative amount is not
    // shortened.
    const std::pair<std::int64_t, std::string_view> cases[] = {{999, "999"},
                                                               {1'000, "1K"},
                                                               {1'049, "1K"},
                                                               {1'150, "1.2K"},
                                                               {1'234, "1.2K"},
                                                               {1'250, "1.3K"},
                                                               {999'999, "1000K"},
                                                               {1'000'000, "1M"},
                                                               {2'500'000, "2.5M"},
                                                               {1'000'000'000, "1B"},
                                                               {-5'000, "-5000"},
                                                               {1'149'999, "1.1M"},
                                                               {5'000'500'000'000, "5000.5B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(TextFormatter::ResourceCountIdleFormat(amount), text);
}

TEST(TextFormatter, TruncatesFloatAmountsAndSaturates) {
    // The fraction goes first, so 1499.9 counts as 1499 and -0.5 as a plain 0. Infinity saturates
    // at the largest 64-bit integer. Divided by a billion that is about 9223372036.85, and the
    // nearest float, a multiple of 1024 at that size, is 9223371776.
    const std::pair<float, std::string_view> cases[] = {
        {999.9f, "999"}, {1499.9f, "1.5K"}, {-0.5f, "0"}, {NAN, "0"}, {INFINITY, "9223371776B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(TextFormatter::ResourceCountIdleFormat(amount), text);
}

TEST(TextFormatter, RoundsHalvesOfADecimalAwayFromZero) {
    // As a float, 1.15 lies slightly below 1.15, yet it must count as a half and give 1.2. A value
    // that rounds to zero loses its minus sign.
    const std::pair<float, std::string_view> cases[] = {{2, "2.0"},       {0.25f, "0.3"},  {1.15f, "1.2"},
                                                        {-1.25f, "-1.3"}, {9.96f, "10.0"}, {-0.01f, "0.0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(TextFormatter::OneDecimal(value), text);
}

TEST(TextFormatter, WritesTimersCountersAndDamage) {
    // Minutes are not split into hours. Both parts carry the sign of the input: -65 gives -1
    // minute and -5 seconds, and at -5 only the seconds can show it.
    const std::pair<int, std::string_view> timers[] = {{0, "0:00"},   {125, "2:05"},   {3725, "62:05"},
                                                       {-5, "0:-05"}, {-65, "-1:-05"}, {-120, "-2:00"}};
    for (const auto& [seconds, text] : timers) EXPECT_EQ(TextFormatter::GetTimerFormat(seconds), text);
    EXPECT_EQ(TextFormatter::GetCounter(3, 10), "<size=100%>3/<size=80%>10");
    EXPECT_EQ(TextFormatter::GetDamageString(2.5f), "24");
    EXPECT_EQ(TextFormatter::GetDamageString(2.996f), "30");
}

TEST(NumberExtensions, RoundHalvesToEvenAndSaturate) {
    using namespace NumberExtensions;
    EXPECT_EQ(RoundToNearest(2.5f, 1.0f), 2);
    EXPECT_EQ(RoundToNearest(3.5f, 1.0f), 4);
    // The quotient is what gets rounded: 12.5 / 5 = 2.5 goes to the even 2, hence 10. Below, 35 /
    // 10 = 3.5 goes to 4, hence 40.
    EXPECT_EQ(RoundToNearest(12.5, 5.0f), 10);
    EXPECT_EQ(RoundToNearest(35, 10), 40);
    // The result is held at the largest int, which is not itself a multiple of 10.
    EXPECT_EQ(RoundToNearestInt(1e30f, 10), 2'147'483'647);
    EXPECT_EQ(ToIntRound(NAN), 0);
    EXPECT_EQ(Sign(0), 1);
    // The tolerance lies at about 0.01: the float 1.01 is just within it and 1.02 is outside.
    EXPECT_TRUE(IsEqual(1, 1.01f));
    EXPECT_FALSE(IsEqual(1, 1.02f));
}

}  // namespace
}  // namespace core
