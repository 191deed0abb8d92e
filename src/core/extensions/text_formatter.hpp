#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace core::TextFormatter {

/// The short form on every price and reward: "999", "1.5K", "2M", "1B".
std::string ResourceCountIdleFormat(std::int64_t number);
/// Drops the fraction first.
std::string ResourceCountIdleFormat(float amount);
std::string ResourceCountIdleFormat(std::integral auto number) {
    return ResourceCountIdleFormat(static_cast<std::int64_t>(number));
}

/// Always one decimal, halves away from zero: "2.0", and "1.3" for 1.25.
std::string OneDecimal(float value);

/// "2:05", "62:05"; the minutes and the seconds each keep their own sign, so -5 is "0:-05".
std::string GetTimerFormat(int seconds);
/// "3/10", with size tags that draw the second number smaller.
std::string GetCounter(int first, int second);
/// Ten times the value, its fraction cut down to a multiple of 0.15.
std::string GetDamageString(float value);

}  // namespace core::TextFormatter
