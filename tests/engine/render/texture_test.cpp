/*
 * Checks that images load with their bottom row first, survive being saved and loaded again, and
 * are named when they cannot be read. For SVG files it checks the size alone, which must be known
 * before anything is drawn. Files are written into the test's own assets folder and loaded from
 * there, except for one picture among the test data.
 */
#include "engine/render/texture.hpp"

#include "engine/assets/assets.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using TextureTest = support::EngineTest;

TEST_F(TextureTest, TexelsOfAPngCountFromItsBottomRow) {
    // In the file, the top row is red and green, and the bottom row blue and transparent.
    Texture texture;
    texture.Load(support::SourceFolder() / "tests/data/corners.png");
    const std::vector<Color> expected{{0, 0, 1, 1}, Colors::clear, Colors::red, {0, 1, 0, 1}};
    EXPECT_EQ(texture.GetPixels(), expected);
    // In a picture 2 wide, x = 2 on row 0 would fall on the first texel of row 1 if only the flat
    // index were checked. It must be refused instead.
    EXPECT_THROW(texture.GetPixel(2, 0), std::out_of_range);

    texture.SetPixel(1, 0, Colors::white);
    texture.SavePng(assetsFolder.path() / "saved.png");
    EXPECT_EQ(assets().Load<Texture>("saved.png").GetPixels(), texture.GetPixels());
}

TEST_F(TextureTest, AnSvgKnowsItsSizeWithoutBeingDrawn) {
    // The stroke-width comes first to catch a search that would take its "width" for the size. The
    // sizes also mix both kinds of quotes and a px unit.
    assetsFolder.Write("sized.svg",
                       "<svg stroke-width='9' width=\"40px\" height='30' viewBox='0 0 4 3'></svg>");
    // Percentages give no size in pixels, so the last two numbers of the viewBox decide. The first
    // two are its origin.
    assetsFolder.Write("boxed.svg", "<?xml?><svg width='100%' height='100%' viewBox='-5 -5 64 32'></svg>");
    EXPECT_EQ(assets().Load<Texture>("sized.svg").size(), Vec2Int(40, 30));
    EXPECT_EQ(assets().Load<Texture>("boxed.svg").size(), Vec2Int(64, 32));
}

TEST_F(TextureTest, AMissingOrDamagedImageIsNamed) {
    Texture(64, 64).SavePng(assetsFolder.path() / "whole.png");
    // The first 33 bytes of a PNG are its signature and header, so a file cut at 60 still states
    // its size but lacks its pixels.
    assetsFolder.Write("cut.png", assetsFolder.Read("whole.png").substr(0, 60));
    assetsFolder.Write("text.png", "no picture");
    assetsFolder.Write("cut.svg", "<svg width='4' height='4'><path d=");
    assetsFolder.Write("sizeless.svg", "<svg></svg>");
    for (const char* file : {"gone.png", "cut.png", "text.png", "cut.svg", "sizeless.svg"})
        EXPECT_THAT([&] { assets().Load<Texture>(file); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(file)));
}

}  // namespace
}  // namespace engine
