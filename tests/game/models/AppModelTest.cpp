/*
 * Checks the subject catalogue that AppModel hands out: its contents and order, the id constants,
 * lookup by id and the names of the days. Each test holds a GameContext for its whole length,
 * because the model is reached through getInstance while a context stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameContext.h"
#include "models/AppModel.h"

namespace {

// One expected catalogue entry, compared field by field with the subject at the same position. The
// icon is a picture's file name for some subjects and plain text such as "123" for others.
struct Row {
    std::string id, name;
    std::uint32_t color;
    std::string icon;
};

TEST(AppModel, CatalogueHoldsTheNineSubjectsInOrder) {
    GameContext context;
    std::vector<Row> expected = {
        {"Mixed_Bag", "pindo", 0x90D8D3, "pindo_head.png"},
        {"Addition", "addition", 0xFCA52C, "addition.png"},
        {"Subtraction", "subtraction", 0xDC539A, "subtraction.png"},
        {"Multiplication", "multiplication", 0xA9C239, "multiplication.png"},
        {"Division", "division", 0x7098D7, "division.png"},
        {"Percentage", "percentage", 0xFF772E, "percentages.png"},
        {"Counting", "counting", 0x3DC48D, "123"},
        {"Number_Search", "number search", 0xF15906, "tables.png"},
        {"DailyChallenge", "daily challenge", 0xFC607C, "daily challenge"},
    };
    std::vector<const SubjectVO*> subjects = AppModel::getInstance().subjects();
    // Stops the test on a size mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(subjects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(subjects[i]->id, expected[i].id);
        EXPECT_EQ(subjects[i]->name, expected[i].name);
        EXPECT_EQ(subjects[i]->color, expected[i].color);
        EXPECT_EQ(subjects[i]->icon, expected[i].icon);
    }
}

// The ids are compared as texts elsewhere, so their exact spelling matters. A constant's name need
// not resemble its text: SUB_ODDEVEN holds "Number_Search" and SUB_MISC holds "Mixed_Bag".
TEST(AppModel, SubjectIdConstantsHoldTheirTexts) {
    GameContext context;
    EXPECT_STREQ(SubjectVO::SUB_ADD, "Addition");
    EXPECT_STREQ(SubjectVO::SUB_SUBTRACT, "Subtraction");
    EXPECT_STREQ(SubjectVO::SUB_MULTIPLY, "Multiplication");
    EXPECT_STREQ(SubjectVO::SUB_DIVIDE, "Division");
    EXPECT_STREQ(SubjectVO::SUB_ODDEVEN, "Number_Search");
    EXPECT_STREQ(SubjectVO::SUB_123, "Counting");
    EXPECT_STREQ(SubjectVO::SUB_PERCENT, "Percentage");
    EXPECT_STREQ(SubjectVO::SUB_MISC, "Mixed_Bag");
    EXPECT_STREQ(SubjectVO::SUB_DAILY_CHALLENGE, "DailyChallenge");
}

TEST(AppModel, EachCallGivesAFreshListOfTheSameRecords) {
    GameContext context;
    AppModel& model = AppModel::getInstance();
    std::vector<const SubjectVO*> mine = model.subjects();
    // Reversing and shortening the caller's list must leave the model's own order and length
    // alone.
    std::reverse(mine.begin(), mine.end());
    mine.pop_back();
    std::vector<const SubjectVO*> again = model.subjects();
    ASSERT_EQ(again.size(), 9u);
    EXPECT_EQ(again.front()->id, "Mixed_Bag");
    // Compares pointers, so both lists must refer to the very same records and not to equal
    // copies.
    EXPECT_EQ(again, model.subjects());
    EXPECT_EQ(model.getSubjectWithID("Addition"), again[1]);
}

TEST(AppModel, LooksUpSubjectsById) {
    GameContext context;
    AppModel& model = AppModel::getInstance();
    EXPECT_EQ(model.getSubjectWithID("Counting")->icon, "123");
    EXPECT_EQ(model.getSubjectWithID("DailyChallenge")->color, 0xFC607Cu);
    // Lookup is exact and case-sensitive: "addition" is a subject's name, while its id is
    // "Addition". An unknown or empty id gives null, so callers must check before using the
    // result.
    EXPECT_EQ(model.getSubjectWithID("addition"), nullptr);
    EXPECT_EQ(model.getSubjectWithID("Fraction"), nullptr);
    EXPECT_EQ(model.getSubjectWithID(""), nullptr);
}

TEST(AppModel, NamesTheDaysFromSunday) {
    GameContext context;
    AppModel& model = AppModel::getInstance();
    std::vector<std::string> days;
    // Indexes run from 0 for Sunday to 6 for Saturday; a number outside that range gives an empty
    // text, as the last two checks show.
    for (int i = 0; i < 7; ++i) days.push_back(model.getDCDayName(i));
    EXPECT_EQ(days, (std::vector<std::string>{AppModel::DC_SUNDAY, AppModel::DC_MONDAY,
                                              AppModel::DC_TUESDAY, AppModel::DC_WEDNESDAY,
                                              AppModel::DC_THURSDAY, AppModel::DC_FRIDAY,
                                              AppModel::DC_SATURDAY}));
    EXPECT_EQ(model.getDCDayName(0), "sunday");
    EXPECT_EQ(model.getDCDayName(6), "saturday");
    EXPECT_EQ(model.getDCDayName(7), "");
    EXPECT_EQ(model.getDCDayName(-1), "");
}

}  // namespace
