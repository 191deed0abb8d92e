#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <utility>

namespace game {

class GameLevel;

/// Where a component of a level keeps a value of its own: a key in a file of the level's save folder.
struct LevelSaveKey {
    std::string key;
    /// Inside the level's save folder.
    std::string file;
    /// Why two that shared it would play wrong, worded with the key, {0}, and the other's name and place,
    /// {1}.
    fmt::format_string<const std::string&, const std::string&> clash;
};

/// A component that keeps a saved value under a key of its own. It makes its property with `OpenLevelSave`,
/// from `levelSaveKey`, so the key is stated once, and a level in which two would share one is refused when
/// it loads.
class IKeepsLevelSave {
public:
    /// Known from the component's own data, before it is bound or woken.
    virtual LevelSaveKey levelSaveKey() const = 0;

protected:
    virtual ~IKeepsLevelSave() = default;

    /// Makes `property` on first use, under the key and in the file of `level` that `levelSaveKey` names;
    /// `arguments` follow the key and the file.
    template <class Property, class... Arguments>
    Property& OpenLevelSave(std::optional<Property>& property, const GameLevel& level,
                            Arguments&&... arguments) const {
        if (!property) {
            auto [key, filePath] = SavedIn(level);
            property.emplace(key, filePath, std::forward<Arguments>(arguments)...);
        }
        return *property;
    }

private:
    /// The key, and the path of its file.
    std::pair<std::string, std::string> SavedIn(const GameLevel& level) const;
};

}  // namespace game
