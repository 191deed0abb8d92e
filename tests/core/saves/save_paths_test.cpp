#include "core/saves/save_paths.hpp"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(SavePaths, StayWhereSavedGamesExpectThem) {
    using namespace SavePaths;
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

}  // namespace
}  // namespace core
