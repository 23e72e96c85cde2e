// Every picture the screens ask for is packaged, under its exact name, in both folders.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AssetFolders.h"
#include "engine/assets/AssetStore.h"

namespace {

// The `*` takes the padding width from the arguments, so `numbered("shoes", 7, ".png")` gives
// "shoes0007.png". Text beyond 63 characters would be cut, not overrun the buffer.
std::string numbered(const char* prefix, int n, const char* suffix, int width = 4) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%0*d%s", prefix, width, n, suffix);
    return buffer;
}

// Lists the single pictures by hand and builds the numbered families in loops.
// `EveryNamedPictureIsThere` checks the total, so adding a name here means changing the sum there
// too.
std::vector<std::string> requiredNames() {
    std::vector<std::string> names = {"back.png",
                                      "menu.png",
                                      "cogs.png",
                                      "coin.png",
                                      "coins.png",
                                      "yes.png",
                                      "no.png",
                                      "whiteTick.png",
                                      "whiteWrong.png",
                                      "yellowTick.png",
                                      "lock.png",
                                      "play_button.png",
                                      "play_count_bg.png",
                                      "pindo.png",
                                      "bulb.png",
                                      "hourglass.png",
                                      "hint.png",
                                      "battery-vertical.png",
                                      "skip.png",
                                      "battery.png",
                                      "addition.png",
                                      "subtraction.png",
                                      "multiplication.png",
                                      "division.png",
                                      "percentages.png",
                                      "tables.png",
                                      "pindo_head.png",
                                      "pindo-character-undressed",
                                      "default_shoes.png",
                                      "default_socks.png",
                                      "icon-hat.png",
                                      "icon-moustaches.png",
                                      "icon-spec.png",
                                      "icon-tie.png",
                                      "icon-shoes.png",
                                      "icon-socks.png"};
    for (int n = 1; n <= 3; ++n) names.push_back("play_count_" + std::to_string(n) + ".png");
    // This family starts at 0 and has five pictures; the bonus one below also has five but starts
    // at 1.
    for (int n = 0; n <= 4; ++n) names.push_back("faster_indicator_" + std::to_string(n) + ".png");
    for (int n = 1; n <= 5; ++n) {
        names.push_back("bonus_faster_indicator_" + std::to_string(n) + ".png");
    }
    for (const char* shape : {"square", "pentagon", "star", "diamond", "circle", "triangle"}) {
        names.push_back(std::string("shape-") + shape + ".png");
        names.push_back(std::string("shape-") + shape + "-border.png");
    }
    // Costumes are stored without a file ending, unlike the shoes and socks.
    for (int n = 1; n <= 45; ++n) names.push_back(numbered("costume", n, ""));
    for (int n = 1; n <= 9; ++n) names.push_back(numbered("shoes", n, ".png"));
    for (int n = 1; n <= 12; ++n) names.push_back(numbered("socks", n, ".png"));
    return names;
}

// The frame count is a lower limit, so a book may gain frames without a change here.
struct FlipBook {
    const char* prefix;
    size_t minimumFrames;
};

const FlipBook kFlipBooks[] = {
    {"correct instance ", 24}, {"head instance ", 12}, {"coin-anim", 12}};

class PackagedNamesTest : public ::testing::TestWithParam<int> {
protected:
    // The parameter selects the folder and is also passed as its scale. A failed `ASSERT` in
    // `SetUp` makes GoogleTest skip the test body, so no test runs on an unloaded store.
    void SetUp() override {
        ASSERT_TRUE(store.loadFolder(asset_test::folder(GetParam()), factory, GetParam()));
    }
    // Declared before `store`, so it is destroyed after it.
    asset_test::HeaderTextureFactory factory;
    engine::AssetStore store;
};

TEST_P(PackagedNamesTest, EveryNamedPictureIsThere) {
    std::vector<std::string> names = requiredNames();
    // The terms follow the order of `requiredNames`: 36 single pictures, 3 play counts, two sets
    // of 5 indicators, 12 shape pictures and 45 + 9 + 12 = 66 costumes, shoes and socks.
    ASSERT_EQ(names.size(), 36u + 3 + 5 + 5 + 12 + 66);
    for (const std::string& name : names) {
        EXPECT_TRUE(store.hasTexture(name)) << name;
    }
}

TEST_P(PackagedNamesTest, FlipBooksHaveTheirFramesInOrder) {
    for (const FlipBook& book : kFlipBooks) {
        // Frames come back by prefix, and comparing each name with its position finds both a gap
        // and a wrong order.
        auto frames = store.getTextures(book.prefix);
        EXPECT_GE(frames.size(), book.minimumFrames) << book.prefix;
        for (size_t i = 0; i < frames.size(); ++i) {
            // Frame names are the prefix and a four-digit number, counting from 0000.
            EXPECT_EQ(frames[i]->name(), numbered(book.prefix, static_cast<int>(i), ""));
            // Frames of one size keep the picture from changing size as the book plays.
            EXPECT_EQ(frames[i]->region().width, frames[0]->region().width) << frames[i]->name();
            EXPECT_EQ(frames[i]->region().height, frames[0]->region().height) << frames[i]->name();
        }
    }
}

TEST_P(PackagedNamesTest, GreyHeadCoversTheHappyHeadExactly) {
    auto happy = store.getTextures("correct instance ");
    auto grey = store.getTextures("head instance ");
    // Both lists are indexed at 0 below, so an empty one has to stop the test here.
    ASSERT_FALSE(happy.empty());
    ASSERT_FALSE(grey.empty());
    // Only the first frames are compared; the test above ties the other frames of each book to
    // them.
    EXPECT_EQ(happy[0]->width(), grey[0]->width());
    EXPECT_EQ(happy[0]->height(), grey[0]->height());
}

INSTANTIATE_TEST_SUITE_P(Folders, PackagedNamesTest, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

TEST(PackagedFoldersTest, TwoXPicturesHaveTwiceThePixelsAndTheSameStageSize) {
    asset_test::HeaderTextureFactory factory;
    engine::AssetStore one, two;
    ASSERT_TRUE(one.loadFolder(asset_test::folder(1), factory, 1));
    ASSERT_TRUE(two.loadFolder(asset_test::folder(2), factory, 2));
    // Must hold before the loop, which looks up each name from the first store in the second and
    // uses the result without a null check.
    ASSERT_EQ(one.names(), two.names());
    for (const std::string& name : one.names()) {
        const engine::Texture* a = one.getTexture(name);
        const engine::Texture* b = two.getTexture(name);
        // `region()` is in pixels and `width()` in stage units. A picture 50 pixels wide in the
        // first folder must have 100 in the second, yet both report the same width because each
        // folder was loaded with its own scale.
        EXPECT_EQ(b->region().width, 2 * a->region().width) << name;
        EXPECT_EQ(b->region().height, 2 * a->region().height) << name;
        EXPECT_FLOAT_EQ(a->width(), b->width()) << name;
    }
}

}  // namespace
