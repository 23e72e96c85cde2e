// Numbers as a grown-up reads them aloud, the gate's words among them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "utils/NumberWords.h"

namespace {

// The cases cover the joins: a hyphen between tens and units (42), an "and" between the hundreds
// and the rest (105), and neither for a whole hundred (300).
TEST(NumberWords, ReadsAsSpokenBritishEnglish) {
    const struct {
        int number;
        const char* words;
    } cases[] = {
        {0, "zero"},
        {7, "seven"},
        {15, "fifteen"},
        {20, "twenty"},
        {42, "forty-two"},
        {100, "one hundred"},
        {105, "one hundred and five"},
        {110, "one hundred and ten"},
        {300, "three hundred"},
        {472, "four hundred and seventy-two"},
        {519, "five hundred and nineteen"},
        {999, "nine hundred and ninety-nine"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberWords::of(c.number), c.words) << c.number;
}

TEST(NumberWords, EveryGateNumberHasWordsOfItsOwnWithoutDigits) {
    std::set<std::string> seen;
    // insert reports false for words already in the set, so if two of the 900 numbers shared a
    // reading, the second would fail.
    for (int number = 100; number <= 999; ++number) {
        const std::string words = NumberWords::of(number);
        EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << number;
        EXPECT_TRUE(seen.insert(words).second) << number << ": " << words;
    }
}

// One step past either end of the accepted range, 0 to 999.
TEST(NumberWords, NumbersOutsideTheRangeHaveNone) {
    EXPECT_EQ(NumberWords::of(-1), "");
    EXPECT_EQ(NumberWords::of(1000), "");
}

}  // namespace
