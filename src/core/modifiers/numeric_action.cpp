/*
 * Does the arithmetic behind the modifiers and formats it for display. Both `Calculate` overloads
 * share `Apply`; the int one computes in double and truncates at the end. `DeltaToString` builds
 * on `GetDeltaPercentValue`, which turns factors into percent and leaves sums alone.
 */
#include "core/modifiers/numeric_action.hpp"

#include <fmt/format.h>

#include "core/balance/game_balance_round.hpp"
#include "engine/math/math.hpp"

namespace core {

using enum NumericAction;

engine::EnumNames<NumericAction> NamesOf(NumericAction) {
    return {{"None", None}, {"Add", Add}, {"Multiply", Multiply}, {"Divide", Divide}, {"Sub", Sub}};
}

namespace NumericActionExtension {
namespace {

template <class Number>
Number Apply(NumericAction action, Number start, Number operand) {
    switch (action) {
        case Add: return start + operand;
        case Sub: return start - operand;
        case Multiply: return start * operand;
        case Divide: return start / operand;
        case None: break;
    }
    return start;
}

}  // namespace

float Calculate(NumericAction action, float start, float operand) {
    return Apply(action, start, operand);
}

int Calculate(NumericAction action, int start, int operand) {
    // Handled first because division by zero in double gives infinity or NaN, not an error.
    if (action == Divide && operand == 0) return 0;
    // Double keeps the fraction and has room for large products until the conversion: 7 divided by
    // 2 is 3.5 and becomes 3, and -7 gives -3.
    return engine::Truncate(Apply<double>(action, start, operand));
}

float GetDeltaPercentValue(NumericAction action, float value) {
    if (action != Multiply && action != Divide) return value;
    // A factor of 1.5 becomes 150 - 100 = 50, and a factor of 1 becomes 0.
    return GameBalanceRoundCalculator::RoundValue(GameBalanceRound::Nearest1, value * 100 - 100);
}

std::string DeltaToString(NumericAction action, float value) {
    const float delta = GetDeltaPercentValue(action, value);
    std::string sign;
    if (action == Add || action == Multiply) sign = "+";
    if (action == Sub || action == Divide) sign = "-";
    // Negative zero also equals 0, so it is replaced here and brings no minus of its own.
    return sign + fmt::to_string(delta == 0 ? 0 : delta);
}

}  // namespace NumericActionExtension
}  // namespace core
