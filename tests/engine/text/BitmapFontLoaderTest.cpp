/*
 * Checks how a BMFont XML descriptor is parsed, how faults in it are reported, and how a font is
 * loaded from disk with its page image. Descriptors are assembled in memory from a fixed frame in
 * which the common, char and page elements can be swapped for faulty ones. The parse tests need
 * only that string. The file tests write it to a folder of their own beside a PNG header, load it
 * through a fake texture factory, and look the result up in the global FontRegistry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FakeTextureFactory.h"
#include "engine/text/BitmapFontLoader.h"
#include "engine/text/FontError.h"
#include "engine/text/FontRegistry.h"

using engine::BitmapFontLoader;
using engine::FontError;

namespace {

// The three defaults agree with one another: one page is announced and listed, its id 0 is the one
// the glyph names, and the glyph fits in 256x128. A test that swaps one of them therefore brings
// in a single fault, unless the replacement itself carries more.
const std::string kCommon =
    R"(<common lineHeight="95" base="76" scaleW="256" scaleH="128" pages="1"/>)";
const std::string kChar =
    R"(<char id="65" x="2" y="3" width="40" height="50" xoffset="-1" yoffset="20" xadvance="44" page="0"/>)";
const std::string kPage = R"(<page id="0" file="RobotoFont.png"/>)";

// A descriptor with one line per element, so faults have known line numbers.
std::string descriptor(const std::string& common = kCommon, const std::string& chars = kChar,
                       const std::string& pages = kPage) {
    return "<?xml version=\"1.0\"?>\n"                              // 1
           "<font>\n"                                               // 2
           "<info face=\"RobotoBold\" size=\"-80\" bold=\"1\"/>\n"  // 3
           + common +
           "\n"         // 4
           "<pages>\n"  // 5
           + pages +
           "\n"                     // 6
           "</pages>\n"             // 7
           "<chars count=\"2\">\n"  // 8
           + chars +
           "\n"  // 9
           "<char id=\"66\" x=\"50\" y=\"3\" width=\"38\" height=\"50\" "
           "xoffset=\"2\" yoffset=\"20\" xadvance=\"42\" page=\"0\"/>\n"  // 10
           "</chars>\n"                                                   // 11
           "<kernings count=\"1\">\n"                                     // 12
           "<kerning first=\"65\" second=\"66\" amount=\"-3\"/>\n"        // 13
           "</kernings>\n"                                                // 14
           "</font>\n";
}

// The stream is a temporary that closes at the end of the statement, so the content is on disk
// before the loader opens the file. Binary mode keeps the PNG bytes from being translated.
void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The first 24 bytes of a PNG: signature and the size in the header chunk.
std::string pngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the text begins with zero bytes, which would otherwise
    // end it at once. The eight bytes are the chunk length, 13, and the chunk type.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (int value : {width, height}) {
        // PNG stores numbers with the high byte first: 256 becomes 0, 0, 1, 0.
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    // Zero bytes follow the size, so the string is 40 bytes long and holds no pixel data. It
    // serves only code that reads the size.
    return bytes + std::string(16, '\0');
}

TEST(BitmapFontLoaderTest, ParsesFaceMetricsGlyphsAndKernings) {
    engine::GlyphDescriptor d = BitmapFontLoader::parse(descriptor(), "RobotoFont.fnt");
    EXPECT_EQ(d.face, "RobotoBold");
    EXPECT_FLOAT_EQ(d.size, 80);  // BMFont writes a negative size when it matched cell height
    EXPECT_FLOAT_EQ(d.lineHeight, 95);
    EXPECT_FLOAT_EQ(d.base, 76);
    EXPECT_EQ(d.scaleW, 256);
    EXPECT_EQ(d.scaleH, 128);
    EXPECT_EQ(d.pageFiles, (std::vector<std::string>{"RobotoFont.png"}));
    // Stops here if the count is wrong, since the lines below index into the vector.
    ASSERT_EQ(d.glyphs.size(), 2u);
    const engine::Glyph& a = d.glyphs[0];
    EXPECT_EQ(a.id, U'A');
    EXPECT_EQ(a.region.x, 2);
    EXPECT_EQ(a.region.y, 3);
    EXPECT_EQ(a.region.width, 40);
    EXPECT_EQ(a.region.height, 50);
    EXPECT_FLOAT_EQ(a.xOffset, -1);
    EXPECT_FLOAT_EQ(a.yOffset, 20);
    EXPECT_FLOAT_EQ(a.xAdvance, 44);
    ASSERT_EQ(d.kernings.size(), 1u);
    EXPECT_EQ(d.kernings[0].first, U'A');
    EXPECT_EQ(d.kernings[0].second, U'B');
    EXPECT_FLOAT_EQ(d.kernings[0].amount, -3);
}

TEST(BitmapFontLoaderTest, AMalformedDescriptorNamesTheFileTheLineAndTheFault) {
    struct Case {
        std::string xml;
        std::string expected;
    };
    // Faults inside descriptor() are expected on the line of the swapped element. The glyph at x
    // 250 is 40 wide and ends at 290, past the 256 of the page. In the case with two pages of id 0
    // the announced count of 1 is wrong as well, but the repeated id is what gets reported. An
    // empty face counts as a missing one, and a missing common element is reported at the line of
    // the font element that should hold it.
    const Case cases[] = {
        {"<font>\n<info face=\"x\" size=\"1\"", "f.fnt:2: malformed XML"},
        {"<?xml version=\"1.0\"?>\n<fnt/>", "f.fnt:2: the root element is not <font>"},
        {descriptor(R"(<common lineHeight="abc" base="76" scaleW="256" scaleH="128"/>)"),
         "f.fnt:4: attribute 'lineHeight' of <common> is not a whole number: 'abc'"},
        {descriptor(R"(<common lineHeight="95" base="76" scaleH="128"/>)"),
         "f.fnt:4: <common> has no attribute 'scaleW'"},
        {descriptor(R"(<common lineHeight="95" base="76" scaleW="256" scaleH="128" pages="2"/>)"),
         "f.fnt:4: pages says 2 but <pages> lists 1"},
        {descriptor(
             kCommon,
             R"(<char id="65" x="2" y="3" width="40" height="50" xoffset="-1" yoffset="20" page="0"/>)"),
         "f.fnt:9: <char> has no attribute 'xadvance'"},
        {descriptor(
             kCommon,
             R"(<char id="65" x="250" y="3" width="40" height="50" xoffset="-1" yoffset="20" xadvance="44" page="0"/>)"),
         "f.fnt:9: glyph 65 lies outside its 256x128 page"},
        {descriptor(
             kCommon,
             R"(<char id="65" x="2" y="3" width="40" height="50" xoffset="-1" yoffset="20" xadvance="44" page="1"/>)"),
         "f.fnt:9: glyph 65 names page 1, which is not listed"},
        {descriptor(kCommon, kChar, R"(<page id="0" file="a.png"/><page id="0" file="b.png"/>)"),
         "f.fnt:6: page id 0 appears twice"},
        {descriptor(kCommon, kChar, R"(<page id="0"/>)"),
         "f.fnt:6: <page> has no attribute 'file'"},
        {"<font>\n<info face=\"\" size=\"1\"/>\n</font>",
         "f.fnt:2: <info> has no attribute 'face'"},
        {"<font>\n<info face=\"F\" size=\"1\"/>\n</font>", "f.fnt:1: <font> has no <common>"},
    };
    for (const Case& c : cases) {
        try {
            BitmapFontLoader::parse(c.xml, "f.fnt");
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted:\n" << c.xml;
        } catch (const FontError& error) {
            // rfind from position 0 matches only at the start, which makes this a prefix test. The
            // loader may add detail after the expected text, such as the XML parser's own reason.
            EXPECT_EQ(std::string(error.what()).rfind(c.expected, 0), 0u)
                << "got: " << error.what() << "\nwanted: " << c.expected;
        }
    }
}

class BitmapFontLoaderFileTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per process: the tests run in parallel and each removes its folder.
        folder = std::filesystem::path(testing::TempDir()) /
                 ("fontloader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The registry is global, so a font left in it would be visible to later tests in the same
        // process and spoil their checks for nullptr.
        engine::FontRegistry::clear();
    }

    std::filesystem::path folder;
    FakeTextureFactory textures;
};

TEST_F(BitmapFontLoaderFileTest, LoadsThePageBesideTheDescriptorAndRegistersUnderTheFace) {
    writeFile(folder / "RobotoFont.fnt", descriptor());
    writeFile(folder / "RobotoFont.png", pngHeader(256, 128));
    auto font = BitmapFontLoader::load((folder / "RobotoFont.fnt").string(), textures);
    EXPECT_EQ(textures.loaded, (std::vector<std::string>{(folder / "RobotoFont.png").string()}));
    EXPECT_EQ(engine::FontRegistry::get("RobotoBold"), font);
    const engine::Glyph* b = font->glyph(U'B');
    ASSERT_NE(b, nullptr);
    // Texture coordinates are pixels divided by the page size. B starts at x 50 of 256, and its
    // lower edge is y 3 plus height 50, so 53 of 128.
    EXPECT_FLOAT_EQ(b->u0, 50.0f / 256);
    EXPECT_FLOAT_EQ(b->v1, 53.0f / 128);
    EXPECT_FLOAT_EQ(font->kerning(U'A', U'B'), -3);
    // Kerning depends on the order of the pair: only A followed by B is listed.
    EXPECT_FLOAT_EQ(font->kerning(U'B', U'A'), 0);
}

TEST_F(BitmapFontLoaderFileTest, AMissingOrTooSmallPageIsAnErrorAndRegistersNothing) {
    std::string path = (folder / "RobotoFont.fnt").string();
    writeFile(path, descriptor());
    // The descriptor is valid but its page image does not exist yet.
    EXPECT_THROW(BitmapFontLoader::load(path, textures), FontError);
    // The height matches, but the width is half of the 256 that the descriptor states.
    writeFile(folder / "RobotoFont.png", pngHeader(128, 128));
    try {
        BitmapFontLoader::load(path, textures);
        FAIL() << "a page smaller than the descriptor's was accepted";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("is smaller than 256x128"), std::string::npos)
            << error.what();
    }
    // Checked after both failed loads: the face was readable each time, yet a font whose page is
    // unusable must not be registered.
    EXPECT_EQ(engine::FontRegistry::get("RobotoBold"), nullptr);
}

TEST_F(BitmapFontLoaderFileTest, AMissingDescriptorIsAnError) {
    std::string path = (folder / "none.fnt").string();
    try {
        BitmapFontLoader::load(path, textures);
        FAIL() << "a missing descriptor loaded";
    } catch (const FontError& error) {
        // The whole message is compared: there is no line number, because nothing was read.
        EXPECT_EQ(std::string(error.what()), path + ": cannot be opened");
    }
}

}  // namespace
