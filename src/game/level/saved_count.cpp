/*
 * Counts up by one in a saved value, from 0 to a ceiling.
 */
#include "game/level/saved_count.hpp"

namespace game {

SavedCount::SavedCount(const std::string& key, const std::string& filePath, int highest)
    : TheSaveProperty(key, filePath, 0, SaveRange{0, static_cast<double>(highest)}), _highest(highest) {}

void SavedCount::Increment() {
    // Capped before the addition, so a count at the int maximum cannot overflow.
    SetValue(std::min(value(), _highest - 1) + 1);
}

}  // namespace game
