#include "engine/render/mipmap.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAreArray;

/// Texels whose four channels are one number, row by row from the bottom.
std::vector<Texel> Greys(const std::vector<int>& values) {
    std::vector<Texel> texels;
    for (const int value : values) {
        const auto channel = static_cast<std::uint8_t>(value);
        texels.push_back({channel, channel, channel, channel});
    }
    return texels;
}

TEST(Mipmap, EachSideHalvesRoundingDownAndEachTexelIsFilteredAtItsCentre) {
    const struct {
        const char* what;
        Vec2Int size;
        std::vector<int> texels;
        Vec2Int halfSize;
        std::vector<int> half;
    } cases[] = {
        // Across to 50 and 125, then up; each step rounds half up.
        {"a square of four", {2, 2}, {0, 100, 200, 50}, {1, 1}, {88}},
        {"pairs", {4, 2}, {0, 10, 20, 30, 40, 50, 60, 70}, {2, 1}, {25, 45}},
        // Its one texel across is its own neighbour.
        {"a column", {1, 4}, {0, 255, 100, 101}, {1, 2}, {128, 101}},
        // Only the middle is kept.
        {"three a side", {3, 3}, {10, 20, 30, 40, 250, 60, 70, 80, 90}, {1, 1}, {250}},
        // The centres fall at 0.75 and 3.25: the middle row and column go unseen.
        {"five a side",
         {5, 5},
         {0,   40,  255, 80,  120,  //
          0,   40,  255, 80,  120,  //
          255, 255, 255, 255, 255,  //
          100, 140, 255, 180, 220,  //
          100, 140, 255, 180, 220},
         {2, 2},
         {30, 90, 130, 190}},
        // The centres fall at 2/3, 3 and 5 1/3: shares of 171 and 85 in 256ths.
        {"a row of seven", {7, 1}, {0, 255, 9, 77, 9, 0, 255}, {3, 1}, {170, 77, 85}},
        {"a column of seven", {1, 7}, {0, 255, 9, 77, 9, 0, 255}, {1, 3}, {170, 77, 85}},
        {"one texel", {1, 1}, {42}, {1, 1}, {42}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Bitmap half = Halved({each.size, Greys(each.texels)});
        EXPECT_EQ(half.size, each.halfSize);
        EXPECT_THAT(half.texels, ElementsAreArray(Greys(each.half)));
    }
}

TEST(Mipmap, EveryChannelIsFilteredOnItsOwn) {
    const Bitmap half = Halved({{2, 1}, {{200, 0, 40, 255}, {0, 100, 0, 55}}});
    EXPECT_THAT(half.texels, ElementsAreArray({Texel{100, 50, 20, 155}}));
}

TEST(Mipmap, APositionHalfwayBetweenTwo256thsRoundsToEven) {
    // From 513 to 256 the first centre falls at 128.5 256ths past the first texel: 128 of the second one's
    // colour, not 129.
    std::vector<int> texels(513, 0);
    texels[1] = 254;
    std::vector<int> half(256, 0);
    half[0] = 127;
    EXPECT_THAT(Halved({{513, 1}, Greys(texels)}).texels, ElementsAreArray(Greys(half)));
}

}  // namespace
}  // namespace engine
