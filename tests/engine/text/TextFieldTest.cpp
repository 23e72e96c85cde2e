#include <gtest/gtest.h>

#include "TestFonts.h"
#include "engine/display/Sprite.h"
#include "engine/render/RenderBatch.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

using engine::FontRegistry;
using engine::TextField;
using engine::TextFormat;

namespace {

class TextFieldTest : public testing::Test {
protected:
    void TearDown() override { FontRegistry::clear(); }

    static TextFormat format(float size = 10, std::uint32_t color = 0x000000) {
        TextFormat f;
        f.font = "grid";
        f.size = size;
        f.color = color;
        return f;
    }

    int quadCount(TextField& field) {
        batch.clear();
        field.render(batch, {}, 1);
        // A quad has four vertices. The batch is emptied first, so the count covers this field
        // only, and its vertices stay available to the caller.
        return static_cast<int>(batch.vertices().size() / 4);
    }

    engine::RenderBatch batch;
};

TEST_F(TextFieldTest, SizesItselfToTheTextUntilABoxIsSet) {
    FontRegistry::add(makeGridFont("grid"));
    TextField field("abc", format(20));
    // Three letters of 10 at twice the base size give 60, and one line of 12 gives 24.
    EXPECT_FLOAT_EQ(field.width(), 60);
    EXPECT_FLOAT_EQ(field.height(), 24);
    field.setWidth(200);
    field.setHeight(50);
    EXPECT_FLOAT_EQ(field.width(), 200);
    EXPECT_FLOAT_EQ(field.height(), 50);
    EXPECT_FLOAT_EQ(field.textWidth(), 60);
    // A width of 0 removes the box, and the field follows its text again.
    field.setWidth(0);
    EXPECT_FLOAT_EQ(field.width(), 60);
}

TEST_F(TextFieldTest, UsesAFontRegisteredAfterItWasMadeAndFollowsAReplacement) {
    TextField field("ab", format());
    // A font that is not registered is no error: the field draws nothing and has no width.
    EXPECT_EQ(quadCount(field), 0);
    EXPECT_FLOAT_EQ(field.width(), 0);
    FontRegistry::add(makeGridFont("grid"));
    EXPECT_EQ(quadCount(field), 2);
    // A font of the same name without the letter b replaces the first.
    FontRegistry::add(makeGridFont("grid", U"a"));
    EXPECT_EQ(quadCount(field), 1);
    EXPECT_EQ(field.currentLayout().missingGlyphs(), 1);
}

TEST_F(TextFieldTest, DrawsOneTintedQuadPerVisibleGlyphAtItsOpacity) {
    FontRegistry::add(makeGridFont("grid"));
    TextField field("a b\nc", format(10, 0x336699));
    field.setAlpha(0.5f);
    batch.clear();
    field.render(batch, {}, 1);
    // Three letters make twelve vertices; the space and the newline produce no quad.
    ASSERT_EQ(batch.vertices().size(), 12u);
    const engine::Vertex& v = batch.vertices()[0];
    EXPECT_EQ(v.r, 0x33);
    EXPECT_EQ(v.g, 0x66);
    EXPECT_EQ(v.b, 0x99);
    // Half of 255 is 127.5, which is rounded up.
    EXPECT_EQ(v.a, 128);
    // Every glyph of the font comes from its one page, so the text is one draw run.
    EXPECT_EQ(batch.runs().size(), 1u);
}

TEST_F(TextFieldTest, ChangesOfTextFormatAndWrappingShowAtTheNextDraw) {
    FontRegistry::add(makeGridFont("grid"));
    TextField field("aa bb", format());
    field.setWidth(30);
    // The text is 50 wide and the box 30, but without word wrap it stays on one line.
    EXPECT_EQ(field.currentLayout().lines().size(), 1u);
    field.setWordWrap(true);
    EXPECT_EQ(field.currentLayout().lines().size(), 2u);
    field.setText("aa");
    EXPECT_EQ(quadCount(field), 2);
    EXPECT_EQ(field.text(), "aa");
    field.setColor(0xFF0000);
    // Called only to render again, so that the batch holds the new colour.
    quadCount(field);
    EXPECT_EQ(batch.vertices()[0].r, 0xFF);
    field.setWidth(0);
    field.setFormat(format(20));
    EXPECT_FLOAT_EQ(field.textHeight(), 24);
}

TEST_F(TextFieldTest, ScalingTheFieldScalesItsBoxInTheParent) {
    FontRegistry::add(makeGridFont("grid"));
    engine::Sprite parent;
    auto* field = parent.addChild(std::make_unique<TextField>("abcd", format()));
    field->setScale(2);
    EXPECT_FLOAT_EQ(field->width(), 80);
    // The width is given in the parent's units. At scale 2 the field stores a box of 50, so that
    // it measures 100 from outside.
    field->setWidth(100);
    EXPECT_FLOAT_EQ(field->boxWidth(), 50);
    EXPECT_FLOAT_EQ(field->width(), 100);
}

}  // namespace
