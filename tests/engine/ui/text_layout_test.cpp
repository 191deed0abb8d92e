/*
 * Lays out short texts with the default font and checks line breaks, size tags, alignment and
 * shrinking. The last tests check the font itself: its glyph atlas, and its error for a file it
 * cannot read.
 */
#include "engine/ui/text_layout.hpp"

#include <gmock/gmock.h>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

/// The letters without blanks, with a bar where a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    for (const auto& letter : layout.letters) {
        // Letters of one line share a pen height, so a change marks a new line. The check for
        // empty text keeps the first letter from being compared with one before it.
        if (!text.empty() && letter.pen.y != (&letter - 1)->pen.y) text += U'|';
        text += letter.code;
    }
    return text;
}

TEST(TextLayout, BreaksAtLineFeedsAndBetweenWordsAndShowsOddInputAsItCan) {
    // A cut UTF-8 sequence is shown as a question mark, a malformed tag as plain text, and a word
    // wider than the box stays whole. The "2" has its own literal, or the hex escape before it
    // would swallow it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"one two three four", U"onetwo|threefour"},
        {"a\nb", U"a|b"},
        {"Unbreakablelongword x", U"Unbreakablelongword|x"},
        {"\xc3\x97"
         "2",
         U"\u00d72"},
        {"a\xc3", U"a?"},
        {"<b><size=>", U"<b><size=>"},
        {"<size=-3>", U"<size=-3>"},
        {"", U""}};
    Font font;
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(LayOutText(font, text, {.wrap = true, .shrinkToFit = false}, {250, 500})), lines)
            << text;
}

TEST(TextLayout, SizeTagsChangeTheLettersAfterThem) {
    Font font;
    std::vector<float> sizes;
    for (const auto& letter :
         LayOutText(font, "<size=100%>1/<size=80%>2<size=20>3</size>4", {.size = 50}, {}).letters)
        sizes.push_back(letter.size);
    // 80% of 50 is 40, and the closing tag goes back to the 50 of the style, not to the 40 before
    // it.
    EXPECT_THAT(sizes, testing::ElementsAre(50, 50, 40, 20, 50));
}

TEST(TextLayout, AlignsByTheCapitals) {
    Font font;
    const auto pen = [&](Alignment alignment) {
        return LayOutText(font, "H", {.size = 100, .alignment = alignment}, {400, 200}).letters[0].pen;
    };
    EXPECT_EQ(pen(Alignment::BottomLeft), Vec2(0, 0));
    // A capital is about 70 high at size 100, so centring leaves (200 - 70) / 2 = 65 below it, and
    // top alignment 130.
    EXPECT_NEAR(pen(Alignment::Left).y, 65, 1);
    EXPECT_NEAR(pen(Alignment::TopRight).y, 130, 1);
    EXPECT_NEAR(pen(Alignment::TopRight).x, 327, 5);
}

TEST(TextLayout, ShrinksOnlyWhatDoesNotFit) {
    Font font;
    EXPECT_EQ(LayOutText(font, "Buy", {}, {200, 60}).scale, 1);
    EXPECT_NEAR(LayOutText(font, "Buy everything", {}, {200, 60}).extent.x, 195, 5);
    EXPECT_LE(LayOutText(font, "Buy everything in the shop", {.wrap = true}, {200, 60}).extent.y, 60);
}

TEST(Font, KeepsDistancesToTheOutlineAndGrowsItsAtlasWithoutLosingThem) {
    Font font;
    // Taken before the loop makes the atlas grow, so the checks below show that the old place
    // still holds this glyph.
    const Rect dot = font.GetGlyph('.').texels;
    for (char32_t letter = 0x21; letter < 0x180; ++letter) font.GetGlyph(letter);

    const auto at = [&](Vec2Int texel) {
        return font.atlas().texels[texel.y * font.atlas().size.x + texel.x];
    };
    EXPECT_GT(font.atlas().size.y, 256);
    EXPECT_GT(at(dot.center()), 150);
    EXPECT_NEAR(at(Vec2(dot.min().x + 6, dot.center().y)), 64, 12);
    EXPECT_EQ(at(dot.min()), 0);
}

TEST(Font, NamesAFileThatItCannotRead) {
    EXPECT_THAT([] { Font("fonts/gone.ttf"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts/gone.ttf")));
}

}  // namespace
}  // namespace engine
