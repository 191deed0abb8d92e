#pragma once

#include <string>

#include "engine/assets/values.hpp"

namespace core {

/// Modifiers apply in the order of these numbers.
enum class NumericAction { None = 0, Add = 1, Sub = 2, Multiply = 3, Divide = 4 };
engine::EnumNames<NumericAction> NamesOf(NumericAction);

namespace NumericActionExtension {

float Calculate(NumericAction action, float start, float operand);
/// Truncates toward zero and saturates. Dividing by 0 gives 0.
int Calculate(NumericAction action, int start, int operand);

/// A factor as whole percent of change: 50 for 1.5. Sums stay as they are.
float GetDeltaPercentValue(NumericAction action, float value);
/// "+50" for `Multiply` 1.5, "-5" for `Sub` 5.
std::string DeltaToString(NumericAction action, float value);

}  // namespace NumericActionExtension
}  // namespace core
