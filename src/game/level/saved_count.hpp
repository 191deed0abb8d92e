#pragma once

#include "core/saves/save_property.hpp"
#include "game/prelude.hpp"

namespace game {

/// A saved level or count, from 0 to `highest`. A stored value outside that gives way to the last good
/// copy's, or to 0, and the file that held it is kept as damaged.
class SavedCount : public TheSaveProperty<int> {
public:
    SavedCount(const std::string& key, const std::string& filePath,
               int highest = std::numeric_limits<int>::max());

    void Increment();
};

}  // namespace game
