#pragma once

#include <utility>
#include <vector>

#include "engine/assets/class.hpp"

namespace engine {

/// The key of a map's entry, read as a number.
float KeyAsNumber(const Data& entry);

/// Reads `{0: a, 0.3: b}`: values at rising positions. An entry under `option` is left to the caller.
template <class T>
std::vector<std::pair<float, T>> ReadKeys(const Data& data, std::string_view option = {}) {
    std::vector<std::pair<float, T>> keys;
    for (const Data& entry : data.entries()) {
        if (entry.key() == option) continue;
        const float position = KeyAsNumber(entry);
        if (!keys.empty() && position <= keys.back().first) entry.Fail("must be above the key before it");
        if (entry.isNull()) entry.Fail("has no value");
        keys.emplace_back(position, entry.As<T>());
    }
    if (keys.empty()) data.Fail("needs at least one key");
    return keys;
}

/// Reads `[a, b, c]` as keys at even steps from 0 to 1.
template <class T>
std::vector<std::pair<float, T>> ReadEvenKeys(const Data& data) {
    const auto values = data.As<std::vector<T>>();
    if (values.empty()) data.Fail("needs at least one key");
    const float steps = std::max(static_cast<float>(values.size()) - 1, 1.0f);
    std::vector<std::pair<float, T>> keys;
    for (const T& value : values) keys.emplace_back(static_cast<float>(keys.size()) / steps, value);
    return keys;
}

}  // namespace engine
