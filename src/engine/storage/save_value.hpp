#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using SaveField = std::variant<bool, int, float>;
using SaveRecord = std::vector<std::pair<std::string, SaveField>>;

/// Anything that a save file can hold under a key.
using SaveValue = std::variant<bool, int, float, std::vector<std::string>, SaveRecord>;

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
