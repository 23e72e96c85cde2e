#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "utils/ViewHelper.h"

namespace {

struct ScaleCase {
    double base, size, factor, expected;
};

TEST(ViewHelperScale, CutsToOneDecimalWithoutRounding) {
    const ScaleCase cases[] = {
        {360, 50, 0.1, 0.7},    // 0.72
        {360, 100, 0.19, 0.6},  // 0.684: a rounding helper would give 0.7
        {480, 100, 0.5, 2.4},   // exact
        {320, 64, 0.2, 1.0},    // exactly 1, not 0.9
        {540, 1000, 0.1, 0.0},  // 0.054 cuts to nothing
        {360, 7, 0.33, 16.9},   // 16.971...
        {1024, 256, 0.25, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ViewHelper::getScaleToFactor(c.base, c.size, c.factor), c.expected)
            << c.base << " x " << c.factor << " / " << c.size;
    }
}

TEST(ViewHelperScale, SizesThePictureToTheFractionOfTheStage) {
    // A 90-unit picture at a tenth of a 360-unit stage: 0.4, so it is 36 units wide, never more.
    double scale = ViewHelper::getScaleToFactor(360, 90, 0.1);
    EXPECT_DOUBLE_EQ(scale, 0.4);
    EXPECT_LE(90 * scale, 360 * 0.1);
    EXPECT_GT(90 * (scale + 0.1), 360 * 0.1);
}

TEST(ViewHelperScale, ASizeOfNothingGivesNoScale) {
    // A missing picture measures 0: no scale can fit it, and none may be infinite.
    EXPECT_EQ(ViewHelper::getScaleToFactor(360, 0, 0.1), 0.0);
    EXPECT_EQ(ViewHelper::getScaleToFactor(0, 0, 0.1), 0.0);
    EXPECT_DOUBLE_EQ(ViewHelper::getScaleToFactor(360, -50, 0.1), -0.7);
}

TEST(ViewHelperLetterSpacing, IsThousandthsOfTheSize) {
    EXPECT_DOUBLE_EQ(ViewHelper::calcLetterSpacing(-30, 20), -0.6);
    EXPECT_DOUBLE_EQ(ViewHelper::calcLetterSpacing(50, 40), 2.0);
    EXPECT_DOUBLE_EQ(ViewHelper::calcLetterSpacing(0, 40), 0.0);
}

struct ColorCase {
    std::uint32_t color;
    double percent;
    std::uint32_t expected;
};

TEST(ViewHelperDarkerColor, ScalesEachChannelAndCuts) {
    const ColorCase cases[] = {
        {0xFFFFFF, 0.5, 0x7F7F7F},   // 127.5 cuts to 127 in each channel
        {0xFFFFFF, 0.1, 0x191919},   // the default: 25.5 -> 25
        {0x102030, 0.92, 0x0E1D2C},  // 14.72, 29.44, 44.16
        {0xFF0000, 0.92, 0xEA0000},  // red stays red: nothing leaks into green or blue
        {0x00FF00, 0.92, 0x00EA00}, {0x0000FF, 0.92, 0x0000EA},
        {0xABCDEF, 1.0, 0xABCDEF},  {0xABCDEF, 0.0, 0x000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewHelper::getDarkerColor(c.color, c.percent), c.expected)
            << std::hex << c.color << " x " << c.percent;
    }
    EXPECT_EQ(ViewHelper::getDarkerColor(0xFFFFFF), 0x191919u);
}

TEST(ViewHelperDarkerColor, KeepsChannelsApartOutsideTheUsualRange) {
    // Past 255 a channel would carry into the next one up; below 0 it would wrap.
    EXPECT_EQ(ViewHelper::getDarkerColor(0x80FF80, 1.5), 0xC0FFC0u);
    EXPECT_EQ(ViewHelper::getDarkerColor(0x808080, -1), 0x000000u);
    // Bits above the colour are ignored.
    EXPECT_EQ(ViewHelper::getDarkerColor(0xFF204060, 0.5), 0x102030u);
}

TEST(ViewHelperText, TitleCaseSwapsTheFirstCharacterOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"hat", "Hat"},   {"Hat", "hat"},   {"HAT", "hAT"}, {"hAT", "HAT"},
        {"1hat", "1hat"}, {" hat", " hat"}, {"", ""},       {"h", "H"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ViewHelper::toTitleCase(in), out) << in;
}

TEST(ViewHelperText, UpperCaseMeansUpperCasingChangesNothing) {
    EXPECT_TRUE(ViewHelper::isUpperCase("HAT"));
    EXPECT_TRUE(ViewHelper::isUpperCase("HAT 2!"));
    EXPECT_TRUE(ViewHelper::isUpperCase(""));
    EXPECT_TRUE(ViewHelper::isUpperCase("123"));
    EXPECT_FALSE(ViewHelper::isUpperCase("Hat"));
    EXPECT_FALSE(ViewHelper::isUpperCase("HAt"));
    EXPECT_FALSE(ViewHelper::isUpperCase("hAT"));
}

}  // namespace
