#pragma once

#include <vector>

#include "core/balance/game_balance_calculator.hpp"
#include "core/balance/game_balance_round.hpp"
#include "core/prelude.hpp"

namespace core {

EnumNames<GameBalanceFormula> NamesOf(GameBalanceFormula);
EnumNames<GameBalanceRound> NamesOf(GameBalanceRound);

/// A value for each level, such as a price: `{formula: Exponent, start: 10, step: 1.5}`.
struct GameBalanceValueConfig {
    static void Describe(Class<GameBalanceValueConfig>& type);

    bool isPreset() const { return formula == GameBalanceFormula::Preset; }

    /// Throws `std::out_of_range` past the end of a preset table that does not repeat its last entry.
    float Calculate(int level) const;
    float CalculateToFloat(int level) const { return Calculate(level); }
    int CalculateToInt(int level) const { return Truncate(Calculate(level)); }

    GameBalanceFormula formula{};
    float start = 0;
    float step = 0;
    float stepGrowthRate = 1;
    float stepGrowthAcceleration = 1;
    /// For whoever wants a round figure; `Calculate` does not apply it.
    GameBalanceRound round = GameBalanceRound::None;
    std::vector<float> presetValues;
    bool useLastWhenOutOfRangeOfPreset = true;
};

}  // namespace core
