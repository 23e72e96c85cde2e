// Checks on the packed pixels: page sizes, flip-book frames, white pictures for tinting, and
// costumes that land on the body where the character places them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AssetFolders.h"
#include "models/PindoFur.h"

namespace {

// Pixels are stored row by row without padding, four bytes each, alpha last. In a picture 10 wide,
// the pixel at (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Coordinates must lie inside the
// picture, since at() does not check them.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Decodes all pages of one scale up front and cuts single pictures out of them on request. Pages
// are kept in the order of the JSON list, because a texture names its page by index.
class Atlas {
public:
    explicit Atlas(int scale) {
        const std::string dir = asset_test::folder(scale);
        std::ifstream in(dir + "/atlas.json");
        json_ = nlohmann::json::parse(in);
        for (const auto& page : json_["pages"]) {
            int w = 0, h = 0, n = 0;
            // Asking for 4 channels makes the decoder return RGBA whatever the file holds, so the
            // size of the data is always w * h * 4. The file's own channel count lands in n and is
            // not used.
            unsigned char* data =
                stbi_load((dir + "/" + page["file"].get<std::string>()).c_str(), &w, &h, &n, 4);
            if (data == nullptr) throw std::runtime_error("cannot decode a page");
            // The pixels are copied into the vector before the decoder's buffer is freed.
            pages_.push_back({w, h, std::vector<unsigned char>(data, data + size_t(w) * h * 4)});
            stbi_image_free(data);
        }
    }
    const nlohmann::json& json() const { return json_; }
    const std::vector<Picture>& pages() const { return pages_; }
    // Copies the texture's rectangle row by row, so the result has its own origin at (0, 0) and
    // its own width. An unknown name or page index throws, which fails the test that asked for it.
    Picture picture(const std::string& name) const {
        const auto& t = json_["textures"].at(name);
        const Picture& page = pages_.at(t["page"].get<size_t>());
        Picture p{t["width"].get<int>(), t["height"].get<int>(), {}};
        for (int y = 0; y < p.height; ++y) {
            const unsigned char* row = page.at(t["x"].get<int>(), t["y"].get<int>() + y);
            p.rgba.insert(p.rgba.end(), row, row + size_t(p.width) * 4);
        }
        return p;
    }

private:
    nlohmann::json json_;
    std::vector<Picture> pages_;
};

// Both scales are decoded once, on the first call, and shared by all the tests, so they must stay
// unchanged. Any scale other than 1 gives the second atlas.
const Atlas& atlas(int scale) {
    static const Atlas one(1), two(2);
    return scale == 1 ? one : two;
}

// The parameter is the atlas scale, so each test of this suite runs once per folder.
class AtlasPixelsTest : public ::testing::TestWithParam<int> {};

TEST_P(AtlasPixelsTest, PagesAreNoLargerThanEveryPhoneTakes) {
    const Atlas& a = atlas(GetParam());
    ASSERT_FALSE(a.pages().empty());
    for (size_t i = 0; i < a.pages().size(); ++i) {
        EXPECT_LE(a.pages()[i].width, 2048);
        EXPECT_LE(a.pages()[i].height, 2048);
        // The size written in the JSON must match the decoded page, as texture rectangles are
        // given in those pixels.
        EXPECT_EQ(a.pages()[i].width, a.json()["pages"][i]["width"].get<int>());
        EXPECT_EQ(a.pages()[i].height, a.json()["pages"][i]["height"].get<int>());
    }
}

// Pads the number to four digits: frame("head instance ", 5) gives "head instance 0005". The
// buffer has room for any int.
std::string frame(const std::string& prefix, int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", n);
    return prefix + number;
}

// Counts up from frame 1 until a name is missing, so frames must be numbered without gaps. With
// 0000 to 0012 present it returns 0012; with no frame 1 it returns frame 0000.
std::string lastFrame(const Atlas& a, const std::string& prefix) {
    int n = 0;
    while (a.json()["textures"].contains(frame(prefix, n + 1))) ++n;
    return frame(prefix, n);
}

TEST_P(AtlasPixelsTest, HappyFlipBookEndsWhereItBegan) {
    const Atlas& a = atlas(GetParam());
    const std::string first = frame("correct instance ", 0);
    EXPECT_EQ(a.picture(first).rgba, a.picture(lastFrame(a, "correct instance ")).rgba);
    // Frame 5 must differ from the first, or a book of identical frames would pass the check
    // above. A missing frame 5 throws.
    EXPECT_NE(a.picture(first).rgba, a.picture(frame("correct instance ", 5)).rgba);
}

// Pixels with alpha of 16 or less are ignored, as their colour hardly shows. Neighbouring channels
// may differ by up to 4: (100, 104, 108) passes, (100, 105, 105) does not. A picture with no
// visible pixel counts as grey.
bool grey(const Picture& p) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* c = p.at(x, y);
            if (c[3] > 16 && (std::abs(c[0] - c[1]) > 4 || std::abs(c[1] - c[2]) > 4)) return false;
        }
    }
    return true;
}

TEST_P(AtlasPixelsTest, HeadTurnsFullyGrey) {
    const Atlas& a = atlas(GetParam());
    // The first frame must have colour, so that the grey last frame shows a real change.
    EXPECT_FALSE(grey(a.picture(frame("head instance ", 0))));
    EXPECT_TRUE(grey(a.picture(lastFrame(a, "head instance "))));
}

// Every child's Pindo is the same drawing in another fur: the same size and outline, so the
// costumes placed for the orange body fit each, and the fur's own colour where orange's is (the
// middle of the belly stays cream).
TEST_P(AtlasPixelsTest, EveryFurIsTheOrangeBodyInAnotherColour) {
    const Atlas& a = atlas(GetParam());
    const Picture orange = a.picture(PindoFur::bodyTexture(PindoFur::ORANGE));
    for (const char* fur : PindoFur::NAMES) {
        const Picture body = a.picture(PindoFur::bodyTexture(fur));
        // Stops here on a mismatch, because the loop below reads the orange picture at this body's
        // coordinates.
        ASSERT_EQ(body.width, orange.width) << fur;
        ASSERT_EQ(body.height, orange.height) << fur;
        int differentlyCovered = 0;
        for (int y = 0; y < body.height; ++y) {
            for (int x = 0; x < body.width; ++x) {
                // Adds 1 where exactly one of the two pictures covers the pixel, with alpha 128 as
                // the border. Colour plays no part, so this compares outlines alone.
                differentlyCovered += (orange.at(x, y)[3] >= 128) != (body.at(x, y)[3] >= 128);
            }
        }
        EXPECT_EQ(differentlyCovered, 0) << fur;
        // The left arm's middle is fur; the belly's middle is cream in every fur.
        const unsigned char* arm = body.at(body.width * 19 / 100, body.height * 61 / 100);
        // The swatch packs red, green and blue from the high byte down: 0xFF8040 would be compared
        // as 255, 128 and 64, each within 6.
        const std::uint32_t swatch = PindoFur::swatch(fur);
        EXPECT_NEAR(arm[0], (swatch >> 16) & 0xFF, 6) << fur;
        EXPECT_NEAR(arm[1], (swatch >> 8) & 0xFF, 6) << fur;
        EXPECT_NEAR(arm[2], swatch & 0xFF, 6) << fur;
        // The multiplication comes before the division, since 70 / 100 in whole numbers would be
        // 0. A body 300 high is sampled at row 210.
        const unsigned char* belly = body.at(body.width / 2, body.height * 70 / 100);
        EXPECT_EQ(std::vector<int>(belly, belly + 3),
                  std::vector<int>(orange.at(body.width / 2, body.height * 70 / 100),
                                   orange.at(body.width / 2, body.height * 70 / 100) + 3))
            << fur;
    }
}

// Tinted pictures are white where they are filled, so the tint gives their colour.
TEST_P(AtlasPixelsTest, TintedPicturesAreWhite) {
    const Atlas& a = atlas(GetParam());
    for (const char* shape : {"square", "pentagon", "star", "diamond", "circle", "triangle"}) {
        Picture filled = a.picture(std::string("shape-") + shape + ".png");
        // One point just below the middle stands for the filling: it must be fully opaque and
        // almost pure white.
        const unsigned char* c = filled.at(filled.width / 2, filled.height * 55 / 100);
        EXPECT_EQ(c[3], 255) << shape;
        EXPECT_GE(std::min({c[0], c[1], c[2]}), 250) << shape;
        Picture border = a.picture(std::string("shape-") + shape + "-border.png");
        int opaque = 0;
        for (int y = 0; y < border.height; ++y) {
            for (int x = 0; x < border.width; ++x) {
                const unsigned char* b = border.at(x, y);
                // Pixels less than half opaque are skipped, so the faint edges of the outline are
                // not held to the white limit.
                if (b[3] < 128) continue;
                ++opaque;
                EXPECT_GE(std::min({b[0], b[1], b[2]}), 240)
                    << shape << " border at " << x << "," << y;
            }
        }
        // Without a least number of solid pixels, an empty border would pass the loop unchecked. A
        // picture 100 wide needs more than 200.
        EXPECT_GT(opaque, border.width * 2) << shape;
    }
    Picture backing = a.picture("play_count_bg.png");
    const unsigned char* c = backing.at(backing.width / 2, backing.height / 2);
    EXPECT_EQ(c[3], 255);
    EXPECT_GE(std::min({c[0], c[1], c[2]}), 250);
}

// The name function gives the runs the endings 1x and 2x.
INSTANTIATE_TEST_SUITE_P(Folders, AtlasPixelsTest, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

// The character's placement factors: picture height as a fraction of the stage height, x and y.
struct Placement {
    const char* name;
    const char* part;
    // The x factor shares out the width left beside the picture, so 0.5 centres it. The y factor
    // is a share of the body's height, measured down from its top, except for a hat, where it is
    // the share of the hat's own height that rises above the body.
    double hAdj, xAdj, yAdj;
};

const Placement kPlacements[] = {
    {"costume0013", "hat", 0.13, 0.5, 0.42},        {"costume0014", "hat", 0.13, 0.5, 0.42},
    {"costume0015", "hat", 0.1, 0.5, 0.48},         {"costume0016", "hat", 0.1, 0.5, 0.48},
    {"costume0017", "hat", 0.15, 0.5, 0.48},        {"costume0018", "hat", 0.15, 0.5, 0.48},
    {"costume0019", "hat", 0.1, 0.5, 0.42},         {"costume0020", "hat", 0.15, 0.5, 0.42},
    {"costume0021", "hat", 0.102, 0.5, 0.485},      {"costume0022", "mustache", 0.044, 0.5, 0.26},
    {"costume0023", "mustache", 0.07, 0.5, 0.25},   {"costume0024", "mustache", 0.05, 0.5, 0.27},
    {"costume0025", "mustache", 0.047, 0.5, 0.275}, {"costume0026", "mustache", 0.04, 0.5, 0.275},
    {"costume0027", "mustache", 0.044, 0.5, 0.275}, {"costume0028", "mustache", 0.041, 0.5, 0.273},
    {"costume0029", "mustache", 0.033, 0.5, 0.281}, {"costume0030", "specs", 0.09, 0.5, 0.163},
    {"costume0031", "specs", 0.09, 0.5, 0.163},     {"costume0032", "specs", 0.09, 0.5, 0.163},
    {"costume0033", "specs", 0.09, 0.5, 0.163},     {"costume0034", "specs", 0.09, 0.5, 0.163},
    {"costume0035", "specs", 0.09, 0.5, 0.163},     {"costume0036", "specs", 0.09, 0.5, 0.163},
    {"costume0037", "specs", 0.09, 0.5, 0.163},     {"costume0038", "specs", 0.092, 0.5, 0.163},
    {"costume0039", "specs", 0.092, 0.5, 0.163},    {"costume0040", "specs", 0.092, 0.5, 0.163},
    {"costume0041", "specs", 0.092, 0.5, 0.163},    {"costume0042", "specs", 0.095, 0.5, 0.163},
    {"costume0043", "specs", 0.096, 0.5, 0.152},    {"costume0044", "specs", 0.101, 0.5, 0.152},
    {"costume0045", "specs", 0.103, 0.5, 0.154},    {"costume0001", "tie", 0.049, 0.5, 0.436},
    {"costume0002", "tie", 0.049, 0.5, 0.436},      {"costume0003", "tie", 0.051, 0.5, 0.442},
    {"costume0004", "tie", 0.051, 0.5, 0.442},      {"costume0005", "tie", 0.051, 0.5, 0.442},
    {"costume0006", "tie", 0.051, 0.5, 0.442},      {"costume0007", "tie", 0.053, 0.483, 0.411},
    {"costume0008", "tie", 0.053, 0.483, 0.411},    {"costume0009", "tie", 0.053, 0.483, 0.411},
    {"costume0010", "tie", 0.051, 0.5, 0.465},      {"costume0011", "tie", 0.064, 0.5, 0.446},
    {"costume0012", "tie", 0.067, 0.5, 0.435},
};

// A costume's place in the body picture's pixels, with the origin at the body's top left corner. A
// hat has a negative y.
struct Box {
    double x, y, w, h;
};

// Fraction of the costume's visible pixels that lie over the body's visible pixels.
double overlap(const Picture& body, const Picture& part, const Box& box) {
    int seen = 0, over = 0;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            if (part.at(x, y)[3] < 128) continue;
            ++seen;
            // Maps the middle of each costume pixel into the body. With the box at x 10 and 50
            // wide, a picture 100 wide has its column 0 at 10.25, so body column 10, and its
            // column 99 at 59.75, so column 59.
            int bx = static_cast<int>(box.x + (x + 0.5) * box.w / part.width);
            int by = static_cast<int>(box.y + (y + 0.5) * box.h / part.height);
            // The range is tested before the body is read. Costume pixels that fall outside the
            // body picture still count as seen, so they lower the result.
            if (bx >= 0 && by >= 0 && bx < body.width && by < body.height &&
                body.at(bx, by)[3] >= 128) {
                ++over;
            }
        }
    }
    // A picture with no visible pixels gives 0, which avoids dividing by zero and fails every
    // threshold used below.
    return seen == 0 ? 0 : static_cast<double>(over) / seen;
}

TEST(CostumeFitTest, EveryCostumeLandsOnTheBody) {
    const Atlas& a = atlas(1);
    const Picture body = a.picture("pindo-character-undressed");
    // The body takes up 0.57 of the stage height, so a body 570 pixels high means a stage of 1000
    // in the same pixels.
    const double bh = body.height, bw = body.width, stage = bh / 0.57;
    for (const Placement& p : kPlacements) {
        Picture part = a.picture(p.name);
        double h = p.hAdj * stage, w = h * part.width / part.height;
        // With that stage of 1000, costume0013 is 130 high and starts at -130 * 0.42 = -54.6,
        // above the body. The tie costume0001 starts at 570 * 0.436 = 248.52, below its top.
        Box box{(bw - w) * p.xAdj, std::string(p.part) == "hat" ? -h * p.yAdj : bh * p.yAdj, w, h};
        double on = overlap(body, part, box);
        // A hat rises above the head, so only about its lower half lies on it.
        EXPECT_GE(on, std::string(p.part) == "hat" ? 0.3 : 0.97) << p.name;
        // Sideways, the whole picture must stay within the body, its transparent margin included.
        EXPECT_GE(box.x, 0) << p.name;
        EXPECT_LE(box.x + box.w, bw) << p.name;
    }
}

TEST(CostumeFitTest, PairsSitOnTheLegs) {
    const Atlas& a = atlas(1);
    const Picture body = a.picture("pindo-character-undressed");
    const double bh = body.height, bw = body.width, stage = bh / 0.57;
    // Here h is a share of the stage height, while x and y place the left picture's top left
    // corner as shares of the body's width and height.
    struct Pair {
        const char* prefix;
        int count;
        double h, x, y;
    };
    const Pair pairs[] = {{"socks", 12, 0.045, 0.325, 0.858}, {"shoes", 9, 0.0375, 0.2875, 0.935}};
    for (const Pair& pair : pairs) {
        // The default picture is checked along with the numbered ones, which run from 0001 to the
        // pair's count, as in socks0001.png to socks0012.png.
        std::vector<std::string> names = {std::string("default_") + pair.prefix + ".png"};
        for (int n = 1; n <= pair.count; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%04d.png", pair.prefix, n);
            names.push_back(name);
        }
        for (const std::string& name : names) {
            Picture part = a.picture(name);
            double h = pair.h * stage, w = h * part.width / part.height;
            // The same picture is used for both legs; the second stands 0.2385 of the body's width
            // to the right of the first.
            for (int k = 0; k < 2; ++k) {
                // The middle of each picture is on a leg.
                int x = static_cast<int>(pair.x * bw + k * 0.2385 * bw + w / 2);
                // For shoes on a body 570 high, h is 37.5 and the middle is at 532.95 + 18.75 =
                // 551.7, so row 551.
                int y = static_cast<int>(pair.y * bh + h / 2);
                // The row is held to the last one of the body, so that a picture placed lower
                // could not make the read run past the pixels.
                EXPECT_GE(body.at(x, std::min(y, body.height - 1))[3], 128) << name << " #" << k;
            }
            // The two pictures of a pair sit evenly either side of the body's middle.
            EXPECT_NEAR(pair.x * bw + (0.2385 * bw + w) / 2, bw / 2, bw * 0.01) << name;
        }
    }
}

}  // namespace
