/*
 * Pins the relative paths that save files are built under, and the rule for which ids may name a
 * level's folder. The first test compares built paths with literal strings, so a change of layout
 * fails here. The second checks that the reason given for a refused id goes with a throw when its
 * folder is asked for.
 */
#include "core/saves/save_paths.hpp"

#include <gmock/gmock.h>

namespace core {
namespace {

TEST(SavePaths, StayWhereSavedGamesExpectThem) {
    using namespace SavePaths;
    // A numbered level is padded to two digits but not cut: 7 gives Level07 and 100 gives
    // Level100.
    const std::pair<std::string, std::string_view> cases[] = {
        {appDefaultFile, "Saves/App/Default.save"},
        {appAnalyticsFile, "Saves/App/Analytics.save"},
        {crossLevelDefaultFile, "Saves/CrossLevel/Default.save"},
        {GetLevelFile("L1", "Image.save"), "Saves/L1/Image.save"},
        {GetLevelDefaultFile("L1"), "Saves/L1/LevelDefault.save"},
        {GetLevelDefaultFile(7), "Saves/Level07/LevelDefault.save"},
        {GetLevelFile(100, "Renovate"), "Saves/Level100/Renovate"},
        {GetSubLevelDefaultFile(12), "Saves/SubLevel12/SubLevelDefault.save"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST(SavePaths, ALevelsIdIsAPlainNameOfAFolderOfItsOwn) {
    using namespace SavePaths;
    for (const char* id : {"meadow", "test_deep_shop", "Level07", "night-2", "Apps", "Mapping"})
        EXPECT_EQ(WhyNotALevelId(id), "") << id;
    // The length of 8 keeps the null character inside the string; without it the id would end at
    // "sea". Reserved folder names are refused in any mix of case, but just as whole names: "Apps"
    // and "Mapping" passed above.
    const std::pair<std::string, std::string_view> refused[] = {
        {"", "an id is needed"},
        {".", "may hold only letters"},
        {"..", "may hold only letters"},
        {"meadow/../seaside", "may hold only letters"},
        {"/tmp", "may hold only letters"},
        {"sea side", "may hold only letters"},
        {std::string("sea\0side", 8), "may hold only letters"},
        {"App", "in Saves/App/"},
        {"crossLEVEL", "in Saves/CrossLevel/"},
        {"game", "in Saves/Game/"},
        {"MAP", "in Saves/Map/"},
        {std::string(65, 'a'), "its 65 characters are more than the 64"}};
    for (const auto& [id, why] : refused) {
        EXPECT_THAT(WhyNotALevelId(id), testing::HasSubstr(why)) << id;
        EXPECT_THROW(GetLevelFolder(id), std::invalid_argument) << id;
    }
    // 64 characters is the longest id accepted; the 65 above is the first length refused.
    EXPECT_EQ(WhyNotALevelId(std::string(64, 'a')), "");
    // Ids that differ only in case get the same key, while a dash and an underscore stay distinct.
    EXPECT_EQ(LevelFolderKey("Sea-Side_2"), LevelFolderKey("sea-side_2"));
    EXPECT_NE(LevelFolderKey("sea-side"), LevelFolderKey("sea_side"));
}

}  // namespace
}  // namespace core
