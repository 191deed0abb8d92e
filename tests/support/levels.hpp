#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace support {

/// The game's levels as its scene lists them, in playing order: whatever the tests hold every level to is
/// taken from here, so that a new level needs no edit of a test.
struct Level {
    /// Its place in the list, which is what the saved "CurrentLevel" counts.
    int index;
    std::string id;
};

inline void PrintTo(const Level& level, std::ostream* out) {
    *out << level.id;
}

/// Read from the shipped assets, without a running game.
const std::vector<Level>& GameLevels();

}  // namespace support
