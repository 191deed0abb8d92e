#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>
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

/// A struct is saved as a record when it names its fields. A number among them that needs a range states it
/// with the field:
///
///     void VisitFields(auto&& visit) {
///         visit("musicVolume", musicVolume, SaveRange{0, 1});
///         visit("soundsVolume", soundsVolume, SaveRange{0, 1});
///     }
template <class T>
concept NamesItsFields = requires(T record) {
    record.VisitFields([](const char*, auto&, SaveRange = {}) {});
};

/// What a saved value may hold, stated where its key is opened: a range for a number. A record's fields
/// bring their own, from the record's `VisitFields`. A flag, a list, and a field without a range may hold
/// whatever they can.
class SaveRule {
public:
    SaveRule() = default;
    SaveRule(SaveRange whole) : range(whole) {}

    /// `rule` itself, or for a record the ranges that it states with its fields.
    template <class T>
    static SaveRule For(SaveRule rule) {
        if constexpr (NamesItsFields<T>) {
            if (rule != SaveRule())
                throw std::logic_error("a record states the range of each field with the field itself");
            T record{};
            record.VisitFields([&](const char* name, auto&, SaveRange fieldRange = {}) {
                if (fieldRange != SaveRange()) rule._fields.emplace_back(name, fieldRange);
            });
        }
        return rule;
    }

    /// The range of a record's field.
    SaveRange Of(std::string_view field) const {
        const auto found = std::ranges::find(_fields, field, &std::pair<std::string, SaveRange>::first);
        return found == _fields.end() ? SaveRange() : found->second;
    }
    bool operator==(const SaveRule&) const = default;

    SaveRange range;

private:
    std::vector<std::pair<std::string, SaveRange>> _fields;
};

template <class T>
SaveValue ToSaveValue(T value) {
    if constexpr (NamesItsFields<T>) {
        SaveRecord record;
        value.VisitFields(
            [&](const char* name, auto& field, SaveRange = {}) { record.emplace_back(name, field); });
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
        target.VisitFields([&]<class Field>(const char*, Field& field, SaveRange = {}) {
            field = std::get<Field>(next++->second);
        });
    } else {
        target = std::get<T>(std::move(value));
    }
}

}  // namespace engine
