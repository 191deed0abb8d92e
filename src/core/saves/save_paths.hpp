#pragma once

#include <string>
#include <string_view>

/// Where progress is kept, relative to the storage folder. Saved games rely on every one of these names.
namespace core::SavePaths {

inline const std::string defaultPath = "Saves/";

inline const std::string appFolder = defaultPath + "App/";
inline const std::string appDefaultFile = appFolder + "Default.save";
inline const std::string appAnalyticsFile = appFolder + "Analytics.save";

inline const std::string gameFolder = defaultPath + "Game/";
inline const std::string gameDefaultFile = gameFolder + "Default.save";

inline const std::string mapFolder = defaultPath + "Map/";
inline const std::string mapDefaultFile = mapFolder + "Default.save";

inline const std::string crossLevelFolder = defaultPath + "CrossLevel/";
inline const std::string crossLevelDefaultFile = crossLevelFolder + "Default.save";

/// Empty when `levelId` may name a level's folder, and otherwise why not. It must be a plain name of up to
/// `maxLevelIdLength` letters, digits, '_' and '-', so that it stays inside Saves/, and no folder that Saves/
/// keeps for the whole game: "App", "CrossLevel", "Game" and "Map", in any case.
std::string WhyNotALevelId(std::string_view levelId);
/// Ids that give one key name one folder, as they do where the storage ignores case, as a phone's may.
std::string LevelFolderKey(std::string_view levelId);
inline constexpr std::size_t maxLevelIdLength = 64;

/// Throws `std::invalid_argument` for an id that `WhyNotALevelId` refuses.
std::string GetLevelFolder(const std::string& levelId);
std::string GetLevelFile(const std::string& levelId, const std::string& fileName);
std::string GetLevelDefaultFile(const std::string& levelId);

/// "Level07"
std::string GetLevelId(int levelIndex);
std::string GetLevelFolder(int levelIndex);
std::string GetLevelFile(int levelIndex, const std::string& fileName);
std::string GetLevelDefaultFile(int levelIndex);

/// "SubLevel07"
std::string GetSubLevelId(int levelIndex);
std::string GetSubLevelFolder(int levelIndex);
std::string GetSubLevelFile(int levelIndex, const std::string& fileName);
std::string GetSubLevelDefaultFile(int levelIndex);

}  // namespace core::SavePaths
