/*
 * Describes a balance setting to the engine's class system and computes its value for a level. The
 * NamesOf overloads pair each enum value with its text, Describe ties field names to members, and
 * Calculate picks between the formulas and the preset table.
 */
#include "core/balance/game_balance_value_config.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace core {

// The parameter is unnamed because only its type matters, to choose the overload. A new formula
// needs an entry here as well.
EnumNames<GameBalanceFormula> NamesOf(GameBalanceFormula) {
    using enum GameBalanceFormula;
    return {{"Exponent", Exponent}, {"Plus", Plus}, {"Minus", Minus}, {"Preset", Preset}};
}

EnumNames<GameBalanceRound> NamesOf(GameBalanceRound) {
    using enum GameBalanceRound;
    return {{"None", None},
            {"Nearest1", Nearest1},
            {"Nearest0_25", Nearest0_25},
            {"Nearest0_5", Nearest0_5},
            {"Nearest0_75", Nearest0_75},
            {"Nearest5", Nearest5},
            {"Nearest5_10", Nearest5_10},
            {"Nearest5_10_50", Nearest5_10_50},
            {"Nearest5_10_50_100", Nearest5_10_50_100},
            {"Nearest5_50_100", Nearest5_50_100},
            {"Nearest5_50_500", Nearest5_50_500},
            {"Nearest5_50_500_5000", Nearest5_50_500_5000},
            {"Nearest10", Nearest10},
            {"Nearest50", Nearest50},
            {"Nearest100", Nearest100},
            {"Nearest500", Nearest500},
            {"Nearest1000", Nearest1000},
            {"Nearest500_2500_5000", Nearest500_2500_5000}};
}

// Each string is the name a field is known by outside the code, so renaming a member need not
// change it.
void GameBalanceValueConfig::Describe(Class<GameBalanceValueConfig>& type) {
    type.Field("formula", &GameBalanceValueConfig::formula);
    type.Field("start", &GameBalanceValueConfig::start);
    type.Field("step", &GameBalanceValueConfig::step);
    type.Field("stepGrowthRate", &GameBalanceValueConfig::stepGrowthRate);
    type.Field("stepGrowthAcceleration", &GameBalanceValueConfig::stepGrowthAcceleration);
    type.Field("round", &GameBalanceValueConfig::round);
    type.Field("presetValues", &GameBalanceValueConfig::presetValues);
    type.Field("useLastWhenOutOfRangeOfPreset", &GameBalanceValueConfig::useLastWhenOutOfRangeOfPreset);
}

// The result comes back unrounded, as `round` plays no part here.
float GameBalanceValueConfig::Calculate(int level) const {
    if (!isPreset())
        return GameBalanceCalculator::Calculate(formula, start, step, stepGrowthRate, stepGrowthAcceleration,
                                                level);
    // Has to come first, since back() on an empty table is undefined.
    if (presetValues.empty()) return 0;

    // The table starts at level 0, and lower levels share that entry. With three values, level 2
    // reads the third, and level 3 gets the third again or throws, depending on the flag.
    const auto index = static_cast<std::size_t>(std::max(level, 0));
    if (index < presetValues.size()) return presetValues[index];
    if (useLastWhenOutOfRangeOfPreset) return presetValues.back();
    throw std::out_of_range(
        fmt::format("level {} is past a preset table of {} values", level, presetValues.size()));
}

}  // namespace core
