/*
 * Builds the table that pairs names in scene data with values of `Key`, listing the special keys
 * by hand and deriving the letters from their order in the enum.
 */
#pragma once

#include "engine/assets/values.hpp"
#include "engine/input/keys.hpp"

namespace engine {

/// Lets a `Key` be a field in scene data.
inline EnumNames<Key> NamesOf(Key) {
    using enum Key;
    EnumNames<Key> names{{"None", None},
                         {"Left", Left},
                         {"Right", Right},
                         {"Up", Up},
                         {"Down", Down},
                         {"Space", Space},
                         {"Escape", Escape},
                         {"Enter", Enter},
                         {"Tab", Tab},
                         {"Shift", Shift},
                         {"Control", Control},
                         {"MouseLeft", MouseLeft},
                         {"MouseRight", MouseRight},
                         {"MouseMiddle", MouseMiddle},
                         {"GamepadButton", GamepadButton}};
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Index 2 gives the name "C" and the value `A` + 2, which is `C`. Inserting anything between
    // `A` and `Z` in the enum would shift the letters after it.
    for (std::size_t index = 0; index < letters.size(); ++index)
        names.emplace_back(letters.substr(index, 1), static_cast<Key>(static_cast<std::size_t>(A) + index));
    return names;
}

}  // namespace engine
