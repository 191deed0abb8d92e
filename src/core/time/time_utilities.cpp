/*
 * Finds the bounds of days and weeks in UTC and writes time spans as text. The formatters build on
 * `Part`, which cuts one unit out of a span, so each field is worked out independently of the
 * others.
 */
#include "core/time/time_utilities.hpp"

#include <fmt/format.h>

#include "core/time/time_fetcher.hpp"

namespace core::TimeUtilities {
namespace {

using namespace std::chrono;

/// The whole `Unit`s in what is left after taking out the whole `Larger`s, in at least two digits.
template <class Unit, class Larger>
std::string Part(TimeSpan span) {
    // For 26 hours, hours within days are 26 % 24 = 2, written "02".
    const auto count = duration_cast<Unit>(span % Larger(1)).count();
    // The sign is written apart so that the padding counts digits only: -5 gives "-05", not "-5".
    return fmt::format("{}{:02}", count < 0 ? "-" : "", std::abs(count));
}

}  // namespace

DateTime GetStartOfCurrentWeek() {
    return GetStartOfWeek(TimeFetcher::instance()->today());
}

DateTime GetStartOfWeek(DateTime dateTime) {
    // Weekday subtraction wraps around, giving 0 to 6 days: 3 on a Wednesday, 0 on a Sunday.
    return dateTime - (weekday(floor<days>(dateTime)) - Sunday);
}

TimeSpan GetTimeUntilNextDay() {
    const DateTime now = TimeFetcher::instance()->now();
    // Exactly at midnight this is a full day, never zero.
    return floor<days>(now) + days(1) - now;
}

std::string FormatTimeSpan(TimeSpan timeSpan, bool showSeconds) {
    const auto wholeDays = duration_cast<days>(timeSpan).count();
    std::string text = wholeDays > 0 ? fmt::format(":{}D:", wholeDays) : "";
    text += fmt::format("{}H:{}M", Part<hours, days>(timeSpan), Part<minutes, hours>(timeSpan));
    if (showSeconds) text += fmt::format(":{}S", Part<seconds, minutes>(timeSpan));
    return text;
}

std::string FormatTimer(TimeSpan timer) {
    return fmt::format("{}:{}", Part<minutes, hours>(timer), Part<seconds, minutes>(timer));
}

std::string FormatTimer(float totalSeconds) {
    return FormatTimer(seconds(Truncate(totalSeconds)));
}

}  // namespace core::TimeUtilities
