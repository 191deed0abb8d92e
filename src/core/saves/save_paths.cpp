/*
 * Builds the relative paths of level and sub-level save files, and refuses ids that cannot name a
 * level's folder. Every path, whether asked for by string id or by index, is built on
 * `GetLevelFolder(const std::string&)`, so its one call to `WhyNotALevelId` covers them all. A
 * sub-level has an id of its own, and so a folder beside its level's rather than inside it. These
 * functions only build strings and create nothing on disk.
 */
#include "core/saves/save_paths.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace core::SavePaths {

std::string WhyNotALevelId(std::string_view levelId) {
    if (levelId.empty()) return "an id is needed: it names the level's save folder";
    if (levelId.size() > maxLevelIdLength)
        return fmt::format("its {} characters are more than the {} of a save folder's name", levelId.size(),
                           maxLevelIdLength);
    // With '/' and '.' refused, an id such as "../Map" cannot lead out of Saves/.
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    };
    if (!std::ranges::all_of(levelId, plain))
        return fmt::format("\"{}\" names its save folder, so it may hold only letters, digits, '_' and '-'",
                           levelId);
    // What Saves/ holds for the whole game, by the folder's own name.
    for (const std::string& kept : {appFolder, crossLevelFolder, gameFolder, mapFolder}) {
        // Cuts `defaultPath` and the closing slash. "Saves/App/" has 10 characters, so 10 - 1 - 6
        // = 3 are taken from position 6, which gives "App".
        const std::string_view name =
            std::string_view(kept).substr(defaultPath.size(), kept.size() - 1 - defaultPath.size());
        if (LevelFolderKey(levelId) == LevelFolderKey(name))
            return fmt::format("{} would put the level's saves in {}, which the whole game keeps", levelId,
                               kept);
    }
    return {};
}

std::string LevelFolderKey(std::string_view levelId) {
    std::string key(levelId);
    // Folding A to Z is enough, since an accepted id holds no letters beyond ASCII.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::string GetLevelFolder(const std::string& levelId) {
    if (const std::string why = WhyNotALevelId(levelId); !why.empty())
        throw std::invalid_argument(fmt::format("no level's folder: {}", why));
    return defaultPath + levelId + "/";
}

std::string GetLevelFile(const std::string& levelId, const std::string& fileName) {
    return GetLevelFolder(levelId) + fileName;
}

std::string GetLevelDefaultFile(const std::string& levelId) {
    return GetLevelFile(levelId, "LevelDefault.save");
}

// Pads to two digits but never cuts: 7 gives "Level07" and 123 gives "Level123".
std::string GetLevelId(int levelIndex) {
    return fmt::format("Level{:02}", levelIndex);
}

std::string GetLevelFolder(int levelIndex) {
    return GetLevelFolder(GetLevelId(levelIndex));
}

std::string GetLevelFile(int levelIndex, const std::string& fileName) {
    return GetLevelFile(GetLevelId(levelIndex), fileName);
}

std::string GetLevelDefaultFile(int levelIndex) {
    return GetLevelDefaultFile(GetLevelId(levelIndex));
}

std::string GetSubLevelId(int levelIndex) {
    return "Sub" + GetLevelId(levelIndex);
}

std::string GetSubLevelFolder(int levelIndex) {
    return GetLevelFolder(GetSubLevelId(levelIndex));
}

std::string GetSubLevelFile(int levelIndex, const std::string& fileName) {
    return GetSubLevelFolder(levelIndex) + fileName;
}

std::string GetSubLevelDefaultFile(int levelIndex) {
    return GetSubLevelFile(levelIndex, "SubLevelDefault.save");
}

}  // namespace core::SavePaths
