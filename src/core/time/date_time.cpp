/*
 * Reads a UTC moment from text by first rewriting the forms that the parser refuses, then parsing
 * strictly.
 */
#include "core/time/date_time.hpp"

#include <date/date.h>

#include <sstream>

namespace core {

std::optional<DateTime> ParseDateTime(std::string text) {
    // The parser knows no "Z", and no more decimals than a `TimeSpan` holds.
    constexpr std::size_t decimals = 6;
    if (text.ends_with('Z')) text.replace(text.size() - 1, 1, "+00:00");
    if (const auto point = text.find('.'); point != std::string::npos) {
        const auto excess = point + 1 + decimals;
        const auto end = text.find_first_not_of("0123456789", point + 1);
        // "00.1234567+00:00" loses its seventh decimal and becomes "00.123456+00:00"; the offset
        // moves up intact.
        if (end != std::string::npos && end > excess) text.erase(excess, end - excess);
    }

    std::istringstream stream(text);
    DateTime time;
    date::from_stream(stream, "%FT%T%Ez", time);
    // Anything left over after the offset makes the whole text invalid.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return {};
    return time;
}

}  // namespace core
