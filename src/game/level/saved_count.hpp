#pragma once

#include "core/saves/save_property.hpp"
#include "game/prelude.hpp"

namespace game {

/// A saved level or count, from 0 to `highest`: the most that play can reach. A stored value outside that
/// gives way as every saved value does; one above `highest` in the good copy too, as a release that shortens
/// a table leaves, keeps what it can: `highest`.
class SavedCount : public TheSaveProperty<int> {
public:
    SavedCount(const std::string& key, const std::string& filePath,
               int highest = std::numeric_limits<int>::max());

    /// Stops at `highest`.
    void Increment();

private:
    int _highest;
};

}  // namespace game
