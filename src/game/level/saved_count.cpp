#include "game/level/saved_count.hpp"

namespace game {

SavedCount::SavedCount(const std::string& key, const std::string& filePath, int highest)
    : TheSaveProperty(key, filePath, 0) {
    const int sound = std::clamp(value(), 0, highest);
    if (sound == value()) return;
    KeepAsDamaged();
    SetValue(sound);
}

void SavedCount::Increment() {
    SetValue(Truncate(value() + 1.0));
}

}  // namespace game
