#pragma once

namespace core {

enum class GameBalanceFormula {
    Exponent = 1,  ///< each level is the last times `step`, as a whole number, and at least 1 more
    Plus = 2,      ///< base + level ^ acceleration * step * rate
    Minus = 3,     ///< base - level ^ acceleration * step * rate
    Preset = 4,    ///< read from a table
};

namespace GameBalanceCalculator {

/// Level 0 and below give `baseValue`. Above, `Preset` or an unset formula is a `std::out_of_range`.
float Calculate(GameBalanceFormula formula, float baseValue, float step, float stepGrowthRate,
                float stepGrowthAcceleration, int level);

}  // namespace GameBalanceCalculator
}  // namespace core
