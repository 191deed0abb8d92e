/*
 * Implements the float and int modifiers by handing their stored action and operand to
 * `NumericActionExtension`. An int modifier built from a fraction bypasses that and multiplies
 * directly. The `Describe` functions tie field names to the members.
 */
#include "core/modifiers/value_modifier.hpp"

namespace core {

void FloatModifier::Describe(Class<FloatModifier>& type) {
    type.Field("_numericAction", &FloatModifier::_numericAction);
    type.Field("_valueModifier", &FloatModifier::_valueModifier);
}

float FloatModifier::ApplyModifier(float value) const {
    return NumericActionExtension::Calculate(_numericAction, value, _valueModifier);
}

std::string FloatModifier::GetString() const {
    return NumericActionExtension::DeltaToString(_numericAction, _valueModifier);
}

float FloatModifier::GetDelta() const {
    return NumericActionExtension::GetDeltaPercentValue(_numericAction, _valueModifier);
}

bool FloatModifier::operator==(const FloatModifier& other) const {
    // The action must match exactly, while 1.5 and 1.505 count as the same operand. Such equality
    // does not chain: 1 equals 1.006 and 1.006 equals 1.012, but 1 does not equal 1.012.
    return _numericAction == other._numericAction && std::abs(_valueModifier - other._valueModifier) < 0.01f;
}

void IntModifier::Describe(Class<IntModifier>& type) {
    type.Field("_numericAction", &IntModifier::_numericAction);
    type.Field("_valueModifier", &IntModifier::_valueModifier);
    type.State(&IntModifier::_multiplier);
}

int IntModifier::ApplyModifier(int value) const {
    // A multiplier of 1.5 turns 5 into 7.5 and then 7. This has to come first, because
    // `_valueModifier` is 0 for such a modifier and would wipe out the value.
    if (_multiplier) return Truncate(*_multiplier * static_cast<float>(value));
    return NumericActionExtension::Calculate(_numericAction, value, _valueModifier);
}

void ValueBuffData::Describe(Class<ValueBuffData>& type) {
    type.Field("value", &ValueBuffData::value);
    type.Field("action", &ValueBuffData::action);
    type.Field("duration", &ValueBuffData::duration).Range(0);
}

}  // namespace core
