#pragma once

#include <string>

#include "core/time/date_time.hpp"

/// Weeks start on Sunday and days at midnight UTC. The current time is the live `TimeFetcher`'s.
namespace core::TimeUtilities {

DateTime GetStartOfCurrentWeek();
/// Keeps the time of day.
DateTime GetStartOfWeek(DateTime dateTime);
TimeSpan GetTimeUntilNextDay();

/// ":1D:02H:03M:04S", or "00H:05M" without days and seconds.
std::string FormatTimeSpan(TimeSpan timeSpan, bool showSeconds);
/// "02:05": minutes and seconds, whatever the hours.
std::string FormatTimer(TimeSpan timer);
std::string FormatTimer(float totalSeconds);

}  // namespace core::TimeUtilities
