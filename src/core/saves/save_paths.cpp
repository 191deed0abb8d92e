#include "core/saves/save_paths.hpp"

#include <fmt/format.h>

namespace core::SavePaths {

std::string GetLevelFolder(const std::string& levelId) {
    return defaultPath + levelId + "/";
}

std::string GetLevelFile(const std::string& levelId, const std::string& fileName) {
    return GetLevelFolder(levelId) + fileName;
}

std::string GetLevelDefaultFile(const std::string& levelId) {
    return GetLevelFile(levelId, "LevelDefault.save");
}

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
