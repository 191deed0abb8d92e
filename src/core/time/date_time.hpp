#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace core {

using TimeSpan = std::chrono::microseconds;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// Reads ISO 8601 with an offset, such as "2024-03-10T14:00:00.5+02:00".
std::optional<DateTime> ParseDateTime(std::string text);

}  // namespace core
