/*
 * Checks the labels, buttons and flat textures that ViewHelper builds by reading back the format,
 * size and pixels of the results. The fixture registers one small font with round metrics,
 * installs a theme of a different text size and points the engine's texture service at a factory
 * that records uploads. Expected widths can therefore be worked out by hand, and theme style
 * leaking into a control shows up as a wrong number. Font registry, theme and texture service are
 * shared state, so the fixture fills them before a test and empties them after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameContext.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/runtime/Services.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "utils/ViewHelper.h"

namespace {

constexpr const char* kFont = "Test Sans";

// A texture factory that keeps what it was asked to upload.
class KeepingFactory : public engine::TextureFactory {
public:
    std::shared_ptr<engine::TexturePage> createPage(const engine::Bitmap& bitmap,
                                                    bool smooth) override {
        // Stores a copy, so the pixels can still be read after the caller's bitmap is gone; the
        // page returned below carries only the size.
        uploads.push_back(bitmap);
        return std::make_shared<engine::TexturePage>(bitmap.width, bitmap.height, smooth);
    }
    std::shared_ptr<engine::TexturePage> loadPage(const std::string&, bool) override {
        return nullptr;
    }
    std::vector<engine::Bitmap> uploads;
};

// Glyphs "A" and "B", each 10 wide at the font's size of 10, with a kerning pair that pulls
// "AB" 3 units together.
class ViewHelperControls : public ::testing::Test {
protected:
    ViewHelperControls() {
        auto font = std::make_shared<engine::BitmapFont>(kFont, 10, 12, 9);
        font->addPage(std::make_shared<engine::TexturePage>(32, 32, true));
        // Both glyphs share one region of the blank page, because these tests measure text and
        // never look at how it is drawn.
        for (char32_t id : {U'A', U'B'}) {
            engine::Glyph glyph;
            glyph.id = id;
            glyph.region = {0, 0, 10, 12};
            glyph.xAdvance = 10;
            font->addGlyph(glyph);
        }
        font->addKerning(U'A', U'B', -3);
        engine::FontRegistry::add(font);
        // A theme whose style the helpers' controls must not take.
        engine::Theme::install(engine::Theme::stock(kFont, 40));
        // The service holds the plain address of a member, so it must be reset before the
        // fixture's members are destroyed.
        engine::services().textures = &factory;
    }
    ~ViewHelperControls() override {
        // A destructor's body runs before the members go, so the service lets go of the factory
        // while it still exists.
        engine::services().textures = nullptr;
        engine::Theme::uninstall();
        engine::FontRegistry::clear();
    }

    KeepingFactory factory;
    // Built before the constructor's body and destroyed after the destructor's, so the context
    // spans the whole time the font, theme and service are registered.
    GameContext context;
};

TEST_F(ViewHelperControls, LabelCarriesItsOwnFormatAndNoTheme) {
    auto label = ViewHelper::getPreFormattedLabel(kFont, 20, -30, 0x123456, "center", 200, 50);
    EXPECT_FALSE(label->hasStyleProvider());
    const engine::TextFormat& format = label->format();
    EXPECT_EQ(format.font, kFont);
    EXPECT_FLOAT_EQ(format.size, 20);
    EXPECT_EQ(format.color, 0x123456u);
    EXPECT_EQ(format.align, engine::HorizontalAlign::Center);
    // Spacing is given in thousandths of the text size: -30 * 20 / 1000 = -0.6.
    EXPECT_FLOAT_EQ(format.letterSpacing, -0.6f);
    EXPECT_FLOAT_EQ(label->boxWidth(), 200);
    EXPECT_FLOAT_EQ(label->boxHeight(), 50);

    label->setText("AB");
    // Size 20 doubles the glyphs and the kerning pair (-6); one spacing lies between them.
    EXPECT_FLOAT_EQ(label->textWidth(), 20 - 0.6f - 6 + 20);
}

TEST_F(ViewHelperControls, LabelDefaultsAreBlackLeftAndSizedByItsText) {
    auto label = ViewHelper::getPreFormattedLabel(kFont, 10);
    const engine::TextFormat& format = label->format();
    EXPECT_EQ(format.color, 0x000000u);
    EXPECT_EQ(format.align, engine::HorizontalAlign::Left);
    EXPECT_FLOAT_EQ(format.letterSpacing, 0);
    // A box of 0 means no fixed size: the label then takes its width from the text, 10 for a
    // single "A" at the font's own size.
    EXPECT_FLOAT_EQ(label->boxWidth(), 0);
    EXPECT_FLOAT_EQ(label->boxHeight(), 0);
    label->setText("A");
    EXPECT_FLOAT_EQ(label->width(), 10);
}

TEST_F(ViewHelperControls, AlignmentsByName) {
    EXPECT_EQ(ViewHelper::alignFromText("left"), engine::HorizontalAlign::Left);
    EXPECT_EQ(ViewHelper::alignFromText("center"), engine::HorizontalAlign::Center);
    EXPECT_EQ(ViewHelper::alignFromText("right"), engine::HorizontalAlign::Right);
    // Names must match exactly; one that is not known falls back to left.
    EXPECT_EQ(ViewHelper::alignFromText("Centre"), engine::HorizontalAlign::Left);
}

TEST_F(ViewHelperControls, ButtonLabelHasNoKerningAndItsOwnSpacing) {
    auto button = ViewHelper::getPreFormattedButton(kFont, 20, 50, "AB", 0xFF0000);
    EXPECT_EQ(button->label(), "AB");
    button->validate();
    const engine::TextFormat& format = button->labelField()->format();
    EXPECT_EQ(format.font, kFont);
    EXPECT_FLOAT_EQ(format.size, 20);
    EXPECT_EQ(format.color, 0xFF0000u);
    EXPECT_FALSE(format.kerning);
    EXPECT_EQ(format.align, engine::HorizontalAlign::Center);
    // 50 thousandths of size 20 make 1 unit.
    EXPECT_FLOAT_EQ(format.letterSpacing, 1.0f);
    // Two glyphs of 20 and one spacing between them; no kerning pulls them together, and no
    // theme padding widens the button.
    EXPECT_FLOAT_EQ(button->labelField()->width(), 41);
    // 20 + 1 + 20 = 41. With the kerning pair, scaled to -6, it would be 35.
    EXPECT_FLOAT_EQ(button->width(), 41);
    // Without a background there is no skin at all, not even the theme's.
    EXPECT_EQ(button->upSkin(), nullptr);
    EXPECT_EQ(button->downSkin(), nullptr);
}

TEST_F(ViewHelperControls, ButtonBackgroundIsAFlatQuadStretchedAndMeasuredAtOnce) {
    auto button = ViewHelper::getPreFormattedButton(kFont, 10, 0, "AB", 0xFFFFFF, 0x00AA00, 0.5);
    auto* skin = dynamic_cast<engine::Quad*>(button->upSkin());
    // The cast gives null for any other kind of skin, so the test must stop here before using the
    // pointer.
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->color(), 0x00AA00u);
    EXPECT_FLOAT_EQ(skin->alpha(), 0.5f);
    // Already stretched over the measured label, before anybody asks the button its size.
    EXPECT_FLOAT_EQ(skin->width(), 20);
    EXPECT_FLOAT_EQ(skin->height(), 12);
}

TEST_F(ViewHelperControls, ButtonOfAGivenSizeCentresItsLabel) {
    auto button =
        ViewHelper::getPreFormattedButton(kFont, 10, 0, "AB", 0xFFFFFF, 0x333333, 1, 100, 40);
    EXPECT_FLOAT_EQ(button->width(), 100);
    EXPECT_FLOAT_EQ(button->height(), 40);
    EXPECT_FLOAT_EQ(button->upSkin()->width(), 100);
    EXPECT_FLOAT_EQ(button->upSkin()->height(), 40);
    // Bounds are taken relative to the button. The label measures 20 x 12, so centring it in 100 x
    // 40 leaves (100 - 20) / 2 = 40 at the left and (40 - 12) / 2 = 14 at the top.
    engine::Rect label = button->labelField()->getBounds(button.get());
    EXPECT_FLOAT_EQ(label.x, 40);
    EXPECT_FLOAT_EQ(label.y, 14);
}

TEST_F(ViewHelperControls, ButtonTakesTheTextAlignmentAsGiven) {
    auto button = ViewHelper::getPreFormattedButton(kFont, 10, 0, "AB", 0xFFFFFF, std::nullopt, 1,
                                                    std::nullopt, std::nullopt, "right");
    button->validate();
    EXPECT_EQ(button->labelField()->format().align, engine::HorizontalAlign::Right);
    // With everything after the size left out, the helper supplies the text "button" in white.
    auto defaults = ViewHelper::getPreFormattedButton(kFont, 10);
    EXPECT_EQ(defaults->label(), "button");
    defaults->validate();
    EXPECT_EQ(defaults->labelField()->format().color, 0xFFFFFFu);
}

TEST_F(ViewHelperControls, FlatBitmapIsOpaqueColourOfTheGivenSize) {
    const engine::Texture* texture = ViewHelper::getFlatBitmap(0x336699, 3, 2);
    ASSERT_NE(texture, nullptr);
    EXPECT_FLOAT_EQ(texture->width(), 3);
    EXPECT_FLOAT_EQ(texture->height(), 2);
    // Must hold before the first upload is read; it also shows that one request makes one upload.
    ASSERT_EQ(factory.uploads.size(), 1u);
    const engine::Bitmap& bitmap = factory.uploads[0];
    ASSERT_EQ(bitmap.width, 3);
    ASSERT_EQ(bitmap.height, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Four bytes per pixel in the order red, green, blue, alpha, so 0x336699 is stored as
            // 33 66 99 FF.
            const std::uint8_t* p = bitmap.pixel(x, y);
            EXPECT_EQ(p[0], 0x33);
            EXPECT_EQ(p[1], 0x66);
            EXPECT_EQ(p[2], 0x99);
            EXPECT_EQ(p[3], 0xFF) << "opaque";
        }
    }
}

TEST_F(ViewHelperControls, FlatBitmapsAreMadeOncePerColourAndSize) {
    const engine::Texture* one = ViewHelper::getFlatBitmap(0xFF0000);
    EXPECT_FLOAT_EQ(one->width(), 1);
    EXPECT_EQ(ViewHelper::getFlatBitmap(0xFF0000), one);
    EXPECT_NE(ViewHelper::getFlatBitmap(0xFF0000, 2, 1), one);
    EXPECT_NE(ViewHelper::getFlatBitmap(0x00FF00), one);
    // Four requests but three uploads: the repeated red 1 x 1 was answered with the texture
    // already made, while a new size or colour needs its own.
    EXPECT_EQ(factory.uploads.size(), 3u);
    // A side of 0 has no pixels to fill, so the result is null and callers must be ready for it.
    EXPECT_EQ(ViewHelper::getFlatBitmap(0xFF0000, 0, 5), nullptr);
}

}  // namespace
