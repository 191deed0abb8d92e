#pragma once

#include <memory>
#include <string>

#include "core/modifiers/numeric_action.hpp"
#include "core/prelude.hpp"

namespace core {

/// One change to a number.
template <class T>
class ValueModifier {
public:
    virtual ~ValueModifier() = default;

    virtual T value() const = 0;
    virtual NumericAction action() const = 0;
    virtual T ApplyModifier(T value) const = 0;
    virtual std::string GetString() const = 0;
    /// In percent for `Multiply` and `Divide`.
    virtual T GetDelta() const = 0;
};

/// A modifier as values hold it. One may sit in several of them.
template <class T>
using SharedModifier = std::shared_ptr<const ValueModifier<T>>;

/// As a field: `{_numericAction: Multiply, _valueModifier: 1.5}`.
class FloatModifier final : public ValueModifier<float> {
public:
    static void Describe(Class<FloatModifier>& type);

    FloatModifier() = default;
    FloatModifier(float valueModifier, NumericAction action)
        : _numericAction(action), _valueModifier(valueModifier) {}

    float value() const override { return _valueModifier; }
    NumericAction action() const override { return _numericAction; }
    float ApplyModifier(float value) const override;
    std::string GetString() const override;
    float GetDelta() const override;

    /// Values count as equal within a hundredth.
    bool operator==(const FloatModifier& other) const;

private:
    NumericAction _numericAction = NumericAction::None;
    float _valueModifier = 0;
};

/// As a field: `{_numericAction: Add, _valueModifier: 1}`.
class IntModifier final : public ValueModifier<int> {
public:
    static void Describe(Class<IntModifier>& type);

    IntModifier() = default;
    IntModifier(int valueModifier, NumericAction action)
        : _numericAction(action), _valueModifier(valueModifier) {}
    /// Multiplies by a fraction, and truncates toward zero.
    explicit IntModifier(float multiplier) : _valueModifier(0), _multiplier(multiplier) {}

    int value() const override { return _valueModifier; }
    NumericAction action() const override { return _numericAction; }
    int ApplyModifier(int value) const override;
    std::string GetString() const override { return ConvertToFloat().GetString(); }
    int GetDelta() const override { return Truncate(ConvertToFloat().GetDelta()); }

    /// A fractional multiplier is not carried over.
    FloatModifier ConvertToFloat() const { return {static_cast<float>(_valueModifier), _numericAction}; }

private:
    NumericAction _numericAction = NumericAction::Multiply;
    int _valueModifier = 1;
    std::optional<float> _multiplier;
};

/// A timed modifier as scene data spells it.
struct ValueBuffData {
    static void Describe(Class<ValueBuffData>& type);

    FloatModifier GetModifier() const { return {value, action}; }

    float value = 0;
    NumericAction action = NumericAction::None;
    float duration = 0;
};

}  // namespace core
