#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using SaveField = std::variant<bool, int, float>;
using SaveRecord = std::vector<std::pair<std::string, SaveField>>;

/// Anything that a save file can hold under a key.
using SaveValue = std::variant<bool, int, float, std::vector<std::string>, SaveRecord>;

/// The numbers that a saved value may hold, both ends included.
struct SaveRange {
    static constexpr double none = std::numeric_limits<double>::infinity();

    static SaveRange AtLeast(double lowest) { return {lowest, none}; }

    bool Holds(double number) const { return number >= lowest && number <= highest; }
    double Nearest(double number) const { return std::clamp(number, lowest, highest); }
    bool operator==(const SaveRange&) const = default;

    double lowest = -none;
    double highest = none;
};

/// What a saved value may hold, stated where its key is opened: a range for a number, and one for each field
/// of a record that needs one. A flag, a list, and a field that is not named may hold whatever they can.
struct SaveRule {
    SaveRule() = default;
    SaveRule(SaveRange whole) : range(whole) {}
    static SaveRule OfFields(std::vector<std::pair<std::string, SaveRange>> ranges) {
        SaveRule rule;
        rule.fields = std::move(ranges);
        return rule;
    }

    /// The range of a record's field.
    SaveRange Of(std::string_view field) const {
        const auto found = std::ranges::find(fields, field, &std::pair<std::string, SaveRange>::first);
        return found == fields.end() ? SaveRange() : found->second;
    }
    bool operator==(const SaveRule&) const = default;

    SaveRange range;
    std::vector<std::pair<std::string, SaveRange>> fields;
};

/// A struct is saved as a record when it names its fields:
///
///     void VisitFields(auto&& visit) {
///         visit("musicVolume", musicVolume);
///         visit("soundsVolume", soundsVolume);
///     }
template <class T>
concept NamesItsFields = requires(T record) {
    record.VisitFields([](const char*, auto&) {});
};

template <class T>
SaveValue ToSaveValue(T value) {
    if constexpr (NamesItsFields<T>) {
        SaveRecord record;
        value.VisitFields([&](const char* name, auto& field) { record.emplace_back(name, field); });
        return record;
    } else {
        return SaveValue(std::in_place_type<T>, std::move(value));
    }
}

/// Fills `target` from a value of the shape that `ToSaveValue` gives for it.
template <class T>
void FromSaveValue(SaveValue value, T& target) {
    if constexpr (NamesItsFields<T>) {
        auto next = std::get<SaveRecord>(value).begin();
        target.VisitFields(
            [&]<class Field>(const char*, Field& field) { field = std::get<Field>(next++->second); });
    } else {
        target = std::get<T>(std::move(value));
    }
}

}  // namespace engine
