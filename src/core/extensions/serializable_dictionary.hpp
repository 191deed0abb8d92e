#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/prelude.hpp"

namespace core {

/// A dictionary that can be a field: `{_tempTuples: [{Key: 1, Value: one}]}`. Of equal keys the last holds.
template <class T1, class T2>
class SerializableDictionary {
public:
    struct TempTuple {
        static void Describe(Class<TempTuple>& type) {
            type.Field("Key", &TempTuple::Key).Required();
            type.Field("Value", &TempTuple::Value);
        }

        T1 Key{};
        T2 Value{};
    };

    static void Describe(Class<SerializableDictionary>& type) {
        type.Field("_tempTuples", &SerializableDictionary::_tempTuples);
    }

    const std::map<T1, T2>& dictionary() const {
        if (!_dictionary) {
            _dictionary.emplace();
            for (const TempTuple& tuple : _tempTuples) _dictionary->insert_or_assign(tuple.Key, tuple.Value);
        }
        return *_dictionary;
    }

    /// Throws `std::out_of_range` for a key that it lacks.
    const T2& operator[](const T1& key) const { return dictionary().at(key); }

private:
    std::vector<TempTuple> _tempTuples;
    mutable std::optional<std::map<T1, T2>> _dictionary;
};

}  // namespace core
