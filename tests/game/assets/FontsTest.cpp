// The packaged fonts, their licences and the glyph font with its descriptor.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "AssetFolders.h"

namespace {

std::string fontDir() { return asset_test::assetDir() + "/fonts/"; }

TEST(FontsTest, VectorFontsAndLicencesArePackaged) {
    for (const char* file :
         {"OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf", "Roboto-Bold.ttf",
          "OpenSans-COPYRIGHT.txt", "Roboto-COPYRIGHT.txt", "LICENSE-Apache-2.0.txt"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(fontDir() + file)) << file;
        // The size limit catches empty or cut-off files. This overload of `file_size` throws for a
        // missing file, so the test then ends here without trying the remaining names.
        EXPECT_GT(std::filesystem::file_size(fontDir() + file), 500u) << file;
    }
}

TEST(FontsTest, GlyphFontDescribesTheWholeCharacterSetOnItsSheet) {
    pugi::xml_document doc;
    // The rest reads from this document, so a failed load stops the test. Later lookups need no
    // null checks: pugixml returns empty nodes and zero values for anything absent.
    ASSERT_TRUE(doc.load_file((fontDir() + "RobotoFont.fnt").c_str()));
    pugi::xml_node font = doc.child("font");
    EXPECT_STREQ(font.child("info").attribute("face").value(), "RobotoBold");
    const std::string page = font.child("pages").child("page").attribute("file").value();
    EXPECT_EQ(page, "RobotoFont.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(fontDir() + page));
    const int width = font.child("common").attribute("scaleW").as_int();
    const int height = font.child("common").attribute("scaleH").as_int();

    const std::u32string expected =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/"
        U",.-_!?1234567890\u00C2\u00A3$:% ";
    // Checks the list above: 52 letters, 10 digits and 18 other characters, the space included.
    ASSERT_EQ(expected.size(), 80u);
    std::set<unsigned> ids;
    for (pugi::xml_node c : font.child("chars").children("char")) {
        ids.insert(c.attribute("id").as_uint());
        EXPECT_LE(c.attribute("x").as_int() + c.attribute("width").as_int(), width);
        EXPECT_LE(c.attribute("y").as_int() + c.attribute("height").as_int(), height);
        // Each glyph must move the pen forward, even the space, which may have nothing to draw.
        EXPECT_GT(c.attribute("xadvance").as_int(), 0) << c.attribute("id").value();
    }
    // Sets ignore order and repeats, so this fails on a missing or an additional character.
    EXPECT_EQ(ids, std::set<unsigned>(expected.begin(), expected.end()));
    EXPECT_EQ(font.child("chars").attribute("count").as_uint(), 80u);
}

}  // namespace
