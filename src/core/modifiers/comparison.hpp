/*
 * Evaluates a comparison that is chosen as data. The int overload converts both numbers and shares
 * the float switch, and the last overload only reorders the arguments. Equality is exact, with no
 * tolerance.
 */
#pragma once

namespace core {

enum class Comparison { Greater, GreaterEqual, Less, LessEqual, Equal, NotEqual };

namespace ComparisonExtension {

constexpr bool Compare(Comparison comparison, float a, float b) {
    switch (comparison) {
        case Comparison::Greater: return a > b;
        case Comparison::GreaterEqual: return a >= b;
        case Comparison::Less: return a < b;
        case Comparison::LessEqual: return a <= b;
        case Comparison::Equal: return a == b;
        case Comparison::NotEqual: return a != b;
    }
    // Reached only by a number outside the enum, which counts as not satisfied.
    return false;
}

constexpr bool Compare(Comparison comparison, int a, int b) {
    return Compare(comparison, static_cast<float>(a), static_cast<float>(b));
}

constexpr bool Compare(float a, float b, Comparison comparison) {
    return Compare(comparison, a, b);
}

}  // namespace ComparisonExtension
}  // namespace core
