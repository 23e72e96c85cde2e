/*
 * Checks fonts rasterised from real TrueType files: which characters get a glyph, how the glyphs
 * are packed on the page, and what margin and bold options do to them. The make helper fills the
 * options and calls FontGenerator, which draws through a fake texture factory that keeps the
 * created pages and their repaint functions. The tests then measure coverage directly in the
 * page's pixels. Generated fonts also enter the global FontRegistry, which is cleared after each
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FakeTextureFactory.h"
#include "FontFiles.h"
#include "engine/text/FontError.h"
#include "engine/text/FontGenerator.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using engine::BitmapFont;
using engine::FontGenerationOptions;
using engine::FontGenerator;
using engine::Glyph;

namespace {

class FontGeneratorTest : public testing::Test {
protected:
    void TearDown() override { engine::FontRegistry::clear(); }

    // The registered name comes from the file alone, so two calls with the same file but other
    // options use the same name, and the later font replaces the earlier one in the registry.
    std::shared_ptr<BitmapFont> make(const std::string& file, float size = 100, int margin = -3,
                                     bool bold = false, bool synthesise = false,
                                     const std::string& characters = kGameCharacters) {
        FontGenerationOptions options;
        options.name = "test-" + file;
        options.fontPath = fontFile(file);
        options.size = size;
        options.characters = characters;
        options.horizontalMargin = margin;
        options.bold = bold;
        options.synthesiseBold = synthesise;
        return FontGenerator::generate(options, textures);
    }

    // This is the page made last, whichever font is asked about. Measure a font's ink before the
    // next call to make, or its glyph regions are read from another font's page.
    const engine::Bitmap& atlas() const { return textures.created.back()->bitmap(); }

    // Sum of the coverage inside the glyph's picture.
    long ink(const Glyph& glyph) const {
        long sum = 0;
        for (int y = 0; y < glyph.region.height; ++y) {
            for (int x = 0; x < glyph.region.width; ++x) {
                // The fourth byte of a pixel is alpha, which carries the coverage; the colour
                // bytes are white throughout.
                sum += atlas().pixel(glyph.region.x + x, glyph.region.y + y)[3];
            }
        }
        return sum;
    }

    FakeTextureFactory textures;
};

TEST_F(FontGeneratorTest, TheGameCharacterSetHasEightyCodePoints) {
    std::u32string codePoints = engine::decodeUtf8(kGameCharacters);
    // Counts code points, not bytes: the two checked below take two bytes each in UTF-8.
    EXPECT_EQ(codePoints.size(), 80u);
    EXPECT_EQ(codePoints[74], U'\u00C2');
    EXPECT_EQ(codePoints[75], U'\u00A3');
    EXPECT_EQ(codePoints.back(), U' ');
}

TEST_F(FontGeneratorTest, DrawsEveryCharacterOfTheSetOnOnePage) {
    auto font = make("OpenSans-Regular.ttf");
    EXPECT_EQ(font->glyphCount(), 80u);
    EXPECT_EQ(font->pageCount(), 1);
    EXPECT_FLOAT_EQ(font->size(), 100);
    EXPECT_GT(font->lineHeight(), 100);
    EXPECT_GT(font->baseline(), 50);
    EXPECT_LT(font->baseline(), font->lineHeight());
    for (char32_t c : engine::decodeUtf8(kGameCharacters)) {
        const Glyph* glyph = font->glyph(c);
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_GT(glyph->xAdvance, 0) << "U+" << std::hex << static_cast<unsigned>(c);
        if (c != U' ') {
            EXPECT_GT(ink(*glyph), 0) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    // The space has an advance but no picture: at least one side of its region is zero.
    EXPECT_EQ(font->glyph(U' ')->region.width * font->glyph(U' ')->region.height, 0);
}

TEST_F(FontGeneratorTest, GlyphPicturesNeitherOverlapNorLeaveInkOutside) {
    auto font = make("OpenSans-Bold.ttf");
    const engine::Bitmap& page = atlas();
    // One mark per pixel of the page, row by row. The first loop claims the pixels of each glyph
    // and fails on a second claim; the second loop then looks for ink on unclaimed pixels.
    std::vector<unsigned char> owner(static_cast<size_t>(page.width) * page.height, 0);
    for (char32_t c : engine::decodeUtf8(kGameCharacters)) {
        const engine::PixelRect& r = font->glyph(c)->region;
        // The region must lie inside the page before its pixels are used as indexes into owner.
        ASSERT_LE(r.x + r.width, page.width);
        ASSERT_LE(r.y + r.height, page.height);
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                ASSERT_EQ(owner[static_cast<size_t>(y) * page.width + x], 0)
                    << "two glyphs share pixel " << x << "," << y;
                owner[static_cast<size_t>(y) * page.width + x] = 1;
            }
        }
    }
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            // The bitwise AND of the three colour bytes is 255 only if each of them is 255.
            const std::uint8_t* p = page.pixel(x, y);
            // White everywhere, so that filtering at glyph edges never darkens a tinted text.
            ASSERT_EQ(p[0] & p[1] & p[2], 255);
            if (!owner[static_cast<size_t>(y) * page.width + x]) {
                ASSERT_EQ(p[3], 0) << "ink outside every glyph at " << x << "," << y;
            }
        }
    }
}

TEST_F(FontGeneratorTest, APageLostWithTheGpuIsPaintedAgainTheSame) {
    // Synthesised bold is used on purpose with a size other than the default, so the repaint has
    // to apply the same options again and not just draw the plain glyphs.
    make("OpenSans-Bold.ttf", 60, -3, true, true);
    ASSERT_EQ(textures.repaints.size(), 1u);
    // The factory kept the function that redraws the page; calling it stands in for the loss of
    // the texture.
    engine::Bitmap again = textures.repaints.back()();
    EXPECT_EQ(again.width, atlas().width);
    EXPECT_EQ(again.height, atlas().height);
    EXPECT_TRUE(again.rgba == atlas().rgba);
}

TEST_F(FontGeneratorTest, TheHorizontalMarginChangesEveryAdvanceByItself) {
    // The first and third fonts share a registry name, so the third replaces the first there. The
    // local pointer keeps the first one alive for the comparison.
    auto tight = make("OpenSans-Regular.ttf", 100, -3);
    auto loose = make("OpenSans-Semibold.ttf", 100, 0);
    auto plain = make("OpenSans-Regular.ttf", 100, 0);
    for (char32_t c : engine::decodeUtf8(kGameCharacters)) {
        // The margin is added in pixels to each advance, the space included: -3 makes it exactly 3
        // smaller than with margin 0.
        EXPECT_FLOAT_EQ(tight->glyph(c)->xAdvance, plain->glyph(c)->xAdvance - 3);
    }
    // A semibold W is wider than a regular one: the weight comes from the file.
    EXPECT_GT(loose->glyph(U'W')->xAdvance, plain->glyph(U'W')->xAdvance);
}

TEST_F(FontGeneratorTest, BoldIsSynthesisedOnlyWhenAskedAndOnlyForAFaceThatIsNotBold) {
    auto regular = make("OpenSans-Regular.ttf");
    // Taken now, because the next call to make changes the page that ink reads.
    long regularInk = ink(*regular->glyph(U'l'));
    auto flagged = make("OpenSans-Regular.ttf", 100, -3, true, false);
    // The bold flag alone leaves the picture as it was; synthesiseBold must be set as well.
    EXPECT_EQ(ink(*flagged->glyph(U'l')), regularInk);
    auto synthesised = make("OpenSans-Regular.ttf", 100, -3, true, true);
    // Integer arithmetic for 1.3 times the regular ink, so the strokes must be clearly heavier and
    // not differ by rounding alone.
    EXPECT_GT(ink(*synthesised->glyph(U'l')), regularInk * 13 / 10);
    EXPECT_GT(synthesised->glyph(U'l')->xAdvance, regular->glyph(U'l')->xAdvance);

    // This file already holds a bold face, so asking for synthesis must not thicken it a second
    // time.
    auto bold = make("Roboto-Bold.ttf", 80, -3, true, false);
    long boldInk = ink(*bold->glyph(U'l'));
    auto boldAgain = make("Roboto-Bold.ttf", 80, -3, true, true);
    EXPECT_EQ(ink(*boldAgain->glyph(U'l')), boldInk);
}

TEST_F(FontGeneratorTest, RegistersUnderItsNameAndASecondFontOfThatNameReplacesIt) {
    auto first = make("OpenSans-Regular.ttf", 50);
    EXPECT_EQ(engine::FontRegistry::get("test-OpenSans-Regular.ttf"), first);
    auto second = make("OpenSans-Regular.ttf", 60);
    EXPECT_EQ(engine::FontRegistry::get("test-OpenSans-Regular.ttf"), second);
    EXPECT_EQ(engine::FontRegistry::get("test-OpenSans-Bold.ttf"), nullptr);
}

TEST_F(FontGeneratorTest, CharactersTheFileLacksGetNoGlyphAndRepeatsAreDrawnOnce) {
    // U+4E2D is a Chinese character, which Open Sans does not cover.
    auto font = make("OpenSans-Regular.ttf", 40, 0, false, false, "AAB\u4E2D");
    // Four characters were asked for: the repeated A counts once and the uncovered one not at all,
    // which leaves A and B.
    EXPECT_EQ(font->glyphCount(), 2u);
    EXPECT_EQ(font->glyph(U'\u4E2D'), nullptr);
    engine::TextLayout layout;
    layout.layout(U"A\u4E2DB", font.get(), {}, 0, 0, false);
    EXPECT_EQ(layout.glyphs().size(), 2u);
    EXPECT_EQ(layout.missingGlyphs(), 1);
}

TEST_F(FontGeneratorTest, AFileThatIsNoFontIsReportedWithItsPath) {
    std::string missing = "/nonexistent/NoSuch.ttf";
    FontGenerationOptions options{"x", missing, 100, "A"};
    try {
        FontGenerator::generate(options, textures);
        FAIL() << "a missing file made a font";
    } catch (const engine::FontError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    std::string text = testing::TempDir() + "not-a-font.ttf";
    // The temporary stream closes here, so the text is in the file before the generator reads it.
    std::ofstream(text) << "this is plain text";
    options.fontPath = text;
    EXPECT_THROW(FontGenerator::generate(options, textures), engine::FontError);
    // Both attempts used the name x, and neither may leave an entry behind.
    EXPECT_EQ(engine::FontRegistry::get("x"), nullptr);
}

TEST_F(FontGeneratorTest, ReadsTheFamilyNamesOfThePackagedFonts) {
    // The family name leaves out the weight and style that the file name shows.
    EXPECT_EQ(FontGenerator::familyName(fontFile("OpenSans-Regular.ttf")), "Open Sans");
    EXPECT_EQ(FontGenerator::familyName(fontFile("Roboto-Bold.ttf")), "Roboto");
}

}  // namespace
