/*
 * Checks where TextLayout breaks lines and places glyphs, with sums that can be done by hand. Text
 * is decoded to code points and laid out with a grid font passed in directly, so the registry
 * plays no part. At size 10 a letter advances 10, a space 5, and a line is 12 high; a letter's
 * picture starts one unit in and is 8 wide and 9 high. The tests compare lines, glyph rectangles
 * and measured sizes with figures worked out from these numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using engine::HorizontalAlign;
using engine::TextFormat;
using engine::TextLayout;
using engine::VerticalAlign;

namespace {

// The lines hold index ranges into the text, so the text is kept together with the layout it
// belongs to.
struct Laid {
    TextLayout layout;
    std::u32string text;

    std::vector<std::string> lineTexts() const {
        std::vector<std::string> out;
        for (const auto& line : layout.lines()) {
            std::string s;
            // The range is half open: end is one past the last character of the line.
            for (int i = line.first; i < line.end; ++i) engine::appendUtf8(text[i], s);
            out.push_back(s);
        }
        return out;
    }
    std::vector<float> glyphXs() const {
        std::vector<float> xs;
        for (const auto& g : layout.glyphs()) xs.push_back(g.rect.x);
        return xs;
    }
};

class TextLayoutTest : public testing::Test {
protected:
    Laid lay(const std::string& text, TextFormat format = {}, float boxWidth = 0,
             float boxHeight = 0, bool wrap = true) {
        Laid laid;
        laid.text = engine::decodeUtf8(text);
        laid.layout.layout(laid.text, font.get(), format, boxWidth, boxHeight, wrap);
        return laid;
    }

    // Google Test builds a new fixture for each test, so a test may add kerning to this font
    // without affecting the others.
    std::shared_ptr<engine::BitmapFont> font = makeGridFont("grid");
};

struct WrapCase {
    const char* what;
    std::string text;
    float boxWidth;
    float letterSpacing;
    bool wrap;
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesNewlinesAndInsideOverlongWords) {
    // "hello world" is ten letters and a space, 105 wide, so 105 fits and 104.9 does not. In "one
    // two" the first blank stays on the line and the second is used up by the break. With spacing
    // 2, "abcd" has three gaps and measures 46, over the 45 of the box. A box width of 0 sets no
    // limit.
    const WrapCase cases[] = {
        {"breaks at the space", "hello world", 60, 0, true, {"hello", "world"}},
        {"an exact fit stays on one line", "hello world", 105, 0, true, {"hello world"}},
        {"a hair too narrow breaks", "hello world", 104.9f, 0, true, {"hello", "world"}},
        {"a word wider than the box breaks between letters",
         "abcdefghij",
         35,
         0,
         true,
         {"abc", "def", "ghi", "j"}},
        {"several blanks before the break stay on the first line",
         "one  two",
         40,
         0,
         true,
         {"one ", "two"}},
        {"newlines always break", "a\nb\n\nc", 0, 0, false, {"a", "b", "", "c"}},
        {"no wrapping keeps one line however narrow the box",
         "hello world",
         60,
         0,
         false,
         {"hello world"}},
        {"letter spacing makes words wider", "abcd", 45, 2, true, {"abc", "d"}},
        {"without the spacing the word fits", "abcd", 45, 0, true, {"abcd"}},
        {"three words over three lines", "aa bb cc", 25, 0, true, {"aa", "bb", "cc"}},
    };
    for (const WrapCase& c : cases) {
        TextFormat format;
        format.letterSpacing = c.letterSpacing;
        EXPECT_EQ(lay(c.text, format, c.boxWidth, 0, c.wrap).lineTexts(), c.lines) << c.what;
    }
}

TEST_F(TextLayoutTest, WrappedLinesStackByLineHeightAndLeading) {
    TextFormat format;
    format.leading = 3;
    Laid laid = lay("aa bb cc", format, 25);
    ASSERT_EQ(laid.layout.lines().size(), 3u);
    // A line starts 12 plus the leading of 3 below the one before it.
    EXPECT_FLOAT_EQ(laid.layout.lines()[1].y, 15);
    EXPECT_FLOAT_EQ(laid.layout.lines()[2].y, 30);
    // Leading counts between lines only, so three lines have two of them: 42 in all.
    EXPECT_FLOAT_EQ(laid.layout.textHeight(), 3 * 12 + 2 * 3);
    // Blanks have no entry among the glyphs, so index 2 is the first b, on the second line.
    EXPECT_FLOAT_EQ(laid.layout.glyphs()[2].rect.y, 15);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    struct Case {
        HorizontalAlign align;
        std::vector<float> lineXs;
    };
    // "aaaa bb" in a 45-wide box: "aaaa" is 40 wide, "bb" 20.
    const Case cases[] = {{HorizontalAlign::Left, {0, 0}},
                          {HorizontalAlign::Center, {2.5f, 12.5f}},
                          {HorizontalAlign::Right, {5, 25}}};
    for (const Case& c : cases) {
        TextFormat format;
        format.align = c.align;
        Laid laid = lay("aaaa bb", format, 45);
        ASSERT_EQ(laid.layout.lines().size(), 2u);
        EXPECT_FLOAT_EQ(laid.layout.lines()[0].x, c.lineXs[0]);
        EXPECT_FLOAT_EQ(laid.layout.lines()[1].x, c.lineXs[1]);
        // The first glyph of the second line is drawn one unit in from its line's start.
        EXPECT_FLOAT_EQ(laid.layout.glyphs()[4].rect.x, c.lineXs[1] + 1);
    }
}

TEST_F(TextLayoutTest, TrailingBlanksDoNotCountForAlignment) {
    TextFormat format;
    format.align = HorizontalAlign::Right;
    Laid laid = lay("ab  ", format, 100);
    // The two blanks are left out of the width, so the line starts at 100 - 20 = 80 and the
    // letter's picture at 81.
    EXPECT_FLOAT_EQ(laid.layout.lines()[0].width, 20);
    EXPECT_FLOAT_EQ(laid.glyphXs()[0], 81);
}

TEST_F(TextLayoutTest, WithoutABoxWidthLinesAlignInTheWidestLine) {
    TextFormat format;
    format.align = HorizontalAlign::Center;
    Laid laid = lay("aaaa\nbb", format);
    EXPECT_FLOAT_EQ(laid.layout.textWidth(), 40);
    // The widest line, 40, takes the place of the box: (40 - 20) / 2 = 10.
    EXPECT_FLOAT_EQ(laid.layout.lines()[1].x, 10);
}

TEST_F(TextLayoutTest, AlignsTheBlockVerticallyInTheBoxHeight) {
    struct Case {
        VerticalAlign align;
        float top;
    };
    // One line of 12 in a height of 100 leaves 88 free: none of it, half or all goes above the
    // text.
    for (Case c : {Case{VerticalAlign::Top, 0}, Case{VerticalAlign::Middle, 44},
                   Case{VerticalAlign::Bottom, 88}}) {
        TextFormat format;
        format.verticalAlign = c.align;
        Laid laid = lay("ab", format, 0, 100);
        EXPECT_FLOAT_EQ(laid.layout.glyphs()[0].rect.y, c.top);
    }
}

TEST_F(TextLayoutTest, LetterSpacingMovesEveryFollowingGlyphButNotTheMeasuredEnd) {
    struct Case {
        float spacing;
        std::vector<float> xs;
        float width;
    };
    // With spacing 3 each letter moves on by 13, giving 1, 14 and 27. The width is 30 plus two
    // gaps of 3, since nothing is added after the last letter. Negative spacing follows the same
    // rule: 30 - 4 = 26.
    for (const Case& c :
         {Case{0, {1, 11, 21}, 30}, Case{3, {1, 14, 27}, 36}, Case{-2, {1, 9, 17}, 26}}) {
        TextFormat format;
        format.letterSpacing = c.spacing;
        Laid laid = lay("abc", format);
        EXPECT_EQ(laid.glyphXs(), c.xs) << "spacing " << c.spacing;
        EXPECT_FLOAT_EQ(laid.layout.textWidth(), c.width) << "spacing " << c.spacing;
    }
}

TEST_F(TextLayoutTest, ScalesGlyphsFromTheFontsOwnSize) {
    TextFormat format;
    format.size = 20;
    Laid laid = lay("ab", format);
    ASSERT_EQ(laid.layout.glyphs().size(), 2u);
    const engine::Rect& second = laid.layout.glyphs()[1].rect;
    // Size 20 doubles the font's own 10. The offset within the letter grows too: an advance of 20
    // plus an offset of 2.
    EXPECT_FLOAT_EQ(second.x, 22);
    EXPECT_FLOAT_EQ(second.width, 16);
    EXPECT_FLOAT_EQ(second.height, 18);
    EXPECT_FLOAT_EQ(laid.layout.textWidth(), 40);
    EXPECT_FLOAT_EQ(laid.layout.textHeight(), 24);
}

TEST_F(TextLayoutTest, CharactersWithoutAGlyphAreSkippedAndCounted) {
    // U+2603 (a snowman) and the pound sign are not in the grid font; 0xFF is not UTF-8 at all.
    Laid laid = lay("a\u2603b \u00A3\xFF!");
    EXPECT_EQ(laid.layout.missingGlyphs(), 3);
    // A missing character takes up no width, so b follows a directly at 11. The space moves the
    // exclamation mark on by 5 to 26, has no entry of its own and is not counted as missing.
    EXPECT_EQ(laid.glyphXs(), (std::vector<float>{1, 11, 26}));
    EXPECT_FLOAT_EQ(laid.layout.textWidth(), 35);
}

TEST_F(TextLayoutTest, WithoutAFontNothingIsPlacedAndEveryCharacterIsMissing) {
    Laid laid;
    laid.text = U"ab\nc";
    laid.layout.layout(laid.text, nullptr, {}, 100, 0, true);
    EXPECT_TRUE(laid.layout.glyphs().empty());
    // The three letters are counted; the newline is not.
    EXPECT_EQ(laid.layout.missingGlyphs(), 3);
    EXPECT_FLOAT_EQ(laid.layout.textWidth(), 0);
}

TEST_F(TextLayoutTest, KerningPairsMoveTheSecondGlyphUnlessTurnedOff) {
    // The pair pulls V from 11 back to 9, while A keeps its place. The same font is used again
    // below with kerning turned off, so only the format makes the difference.
    font->addKerning(U'A', U'V', -2);
    EXPECT_EQ(lay("AV").glyphXs(), (std::vector<float>{1, 9}));
    TextFormat noKerning;
    noKerning.kerning = false;
    EXPECT_EQ(lay("AV", noKerning).glyphXs(), (std::vector<float>{1, 11}));
}

TEST_F(TextLayoutTest, ReusedLayoutForgetsThePreviousText) {
    Laid laid = lay("hello world", {}, 60);
    // The text is replaced together with the layout, because lineTexts reads the new line ranges
    // against it.
    laid.text = U"hi";
    laid.layout.layout(laid.text, font.get(), {}, 60, 0, true);
    EXPECT_EQ(laid.lineTexts(), (std::vector<std::string>{"hi"}));
    EXPECT_EQ(laid.layout.glyphs().size(), 2u);
    EXPECT_EQ(laid.layout.missingGlyphs(), 0);
}

}  // namespace
