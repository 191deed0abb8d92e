#pragma once

#include <string>
#include <string_view>

namespace game {

/// Where a component of a level keeps a value of its own: a key in a file of the level's save folder.
struct LevelSaveKey {
    std::string key;
    /// Inside the level's save folder.
    std::string file;
    /// Why two that shared it would play wrong, worded with the key, {0}, and the other's name and place,
    /// {1}.
    std::string_view clash;
};

/// A component that keeps a saved value under a key of its own. It makes its property from `levelSaveKey`,
/// so the key is stated once, and a level in which two would share one is refused when it loads.
class IKeepsLevelSave {
public:
    /// Known from the component's own data, before it is bound or woken.
    virtual LevelSaveKey levelSaveKey() const = 0;

protected:
    virtual ~IKeepsLevelSave() = default;
};

}  // namespace game
