/*
 * Works out a value for a level from one of three growth formulas. Exponent goes level by level,
 * while Plus and Minus take a single step in double precision; ToFinite keeps their results within
 * the range of a float.
 */
#include "core/balance/game_balance_calculator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {
namespace {

/// Far more than can be played. Only a damaged save asks for a level beyond, and gets an estimate.
constexpr int exactLevels = 20'000;

float ToFinite(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// From 10 with step 1.2 the levels give 12, 14 and 17. With step 1.02 the product rounds back to
// 10, so 1 is added and the value still grows.
float Exponent(float value, float step, int level) {
    for (int i = 0; i < std::min(level, exactLevels); ++i) {
        const float rounded = std::nearbyint(value * step);
        const float next = ToFinite(std::abs(value - rounded) < 1 ? rounded + 1 : rounded);
        // Once a float is too large for 1 to change it, or at its limit, all further levels are
        // the same.
        if (next == value) return value;
        value = next;
    }
    if (level <= exactLevels || step < 1) return value;

    const double rest = level - exactLevels;
    // Keeps the growth of at least 1 per level: at level 20,010 the value gains 10 or is
    // multiplied by step ^ 10, whichever is more.
    return ToFinite(std::max(value + rest, value * std::pow(step, rest)));
}

}  // namespace

float GameBalanceCalculator::Calculate(GameBalanceFormula formula, float baseValue, float step,
                                       float stepGrowthRate, float stepGrowthAcceleration, int level) {
    if (level <= 0) return baseValue;

    const auto growth = [&] { return std::pow(level, stepGrowthAcceleration) * step * stepGrowthRate; };
    switch (formula) {
        case GameBalanceFormula::Exponent: return Exponent(baseValue, step, level);
        case GameBalanceFormula::Plus: return ToFinite(baseValue + growth());
        case GameBalanceFormula::Minus: return ToFinite(baseValue - growth());
        case GameBalanceFormula::Preset: break;
    }
    throw std::out_of_range(
        fmt::format("formula is {}, not Exponent, Plus or Minus", static_cast<int>(formula)));
}

}  // namespace core
