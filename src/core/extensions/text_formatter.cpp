/*
 * Turns counts, seconds and damage into display text, without keeping any state. Counts pick a
 * divisor and suffix by size, then `Abbreviate` scales them and leaves the rounding of uneven
 * results to `OneDecimal`.
 */
#include "core/extensions/text_formatter.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/math/math.hpp"

namespace core::TextFormatter {
namespace {

std::string Abbreviate(std::int64_t number, float unit, char suffix) {
    const float scaled = static_cast<float>(number) / unit;
    const float whole = std::trunc(scaled);
    if (scaled - whole < 1e-6f * scaled) return fmt::format("{:.0f}{}", whole, suffix);

    std::string text = OneDecimal(scaled);
    // Rounding can still end in a whole number: 2,040 scales to 2.04, becomes "2.0" and is shown
    // as "2K".
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text + suffix;
}

}  // namespace

std::string ResourceCountIdleFormat(std::int64_t number) {
    // Negative numbers all stop here and are written in full, so -5000 gives "-5000".
    if (number < 1'000) return std::to_string(number);
    if (number < 1'000'000) return Abbreviate(number, 1e3f, 'K');
    if (number < 1'000'000'000) return Abbreviate(number, 1e6f, 'M');
    return Abbreviate(number, 1e9f, 'B');
}

std::string ResourceCountIdleFormat(float amount) {
    return ResourceCountIdleFormat(engine::Truncate<std::int64_t>(amount));
}

std::string OneDecimal(float value) {
    // A float means seven digits: 1.15f is a half to round up, though it is stored as 1.14999998.
    const std::string digits = fmt::format("{:.7g}", static_cast<double>(value) * 10);
    double tenths = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), tenths);
    const double rounded = std::round(tenths) / 10;
    // Negative zero equals 0, so -0.04 prints "0.0" and not "-0.0".
    return fmt::format("{:.1f}", rounded == 0 ? 0 : rounded);
}

std::string GetTimerFormat(int seconds) {
    // The remainder takes the sign of `seconds`. The sign is written apart from the absolute value
    // to keep two padded digits: -65 gives "-1:-05".
    const int rest = seconds % 60;
    return fmt::format("{}:{}{:02}", seconds / 60, rest < 0 ? "-" : "", std::abs(rest));
}

std::string GetCounter(int first, int second) {
    return fmt::format("<size=100%>{}/<size=80%>{}", first, second);
}

// For 1.5 the fraction 0.5 holds three whole steps, 0.45, so 1.45 times ten is cut to "14".
std::string GetDamageString(float value) {
    constexpr float step = 0.15f;
    const auto rounded = static_cast<float>(std::round(static_cast<double>(value) * 100) / 100);
    const float whole = std::trunc(rounded);
    const float fraction = std::trunc((rounded - whole) / step) * step;
    return std::to_string(engine::Truncate((whole + fraction) * 10));
}

}  // namespace core::TextFormatter
