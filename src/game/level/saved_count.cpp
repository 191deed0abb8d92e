#include "game/level/saved_count.hpp"

namespace game {

SavedCount::SavedCount(const std::string& key, const std::string& filePath, int highest)
    : TheSaveProperty(key, filePath, 0) {
    Require([highest](int count) { return count >= 0 && count <= highest; });
}

void SavedCount::Increment() {
    SetValue(Truncate(value() + 1.0));
}

}  // namespace game
