/*
 * Checks whether a label takes its text format from the theme, from its own setting or from
 * neither, by measuring "abc" in a fixture font.
 */
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

using engine::Label;
using engine::Theme;

namespace {

class LabelTest : public testing::Test {
protected:
    LabelTest() { engine::FontRegistry::add(makeGridFont("grid")); }
    ~LabelTest() override {
        Theme::uninstall();
        engine::FontRegistry::clear();
    }
};

TEST_F(LabelTest, TakesTheThemesFormatUntilItHasItsOwnOrItsStyleProviderIsCleared) {
    Label themed("abc"), cleared("abc");
    cleared.clearStyleProvider();
    EXPECT_FLOAT_EQ(themed.width(), 0);
    Theme::install(Theme::stock("grid", 20));
    // Three letters, each 20 wide at the theme's size 20, make 60.
    EXPECT_FLOAT_EQ(themed.width(), 60) << "a theme installed later applies at the next layout";
    EXPECT_FLOAT_EQ(cleared.width(), 0);
    themed.setColor(0xFF0000);
    EXPECT_EQ(themed.format().font, "grid") << "a colour change keeps the theme's font and size";
    EXPECT_FLOAT_EQ(themed.width(), 60);
    engine::TextFormat own;
    own.font = "grid";
    cleared.setFormat(own);
    // The label's own format leaves the size at its default, where each letter is 10 wide.
    EXPECT_FLOAT_EQ(cleared.width(), 30);
}

}  // namespace
