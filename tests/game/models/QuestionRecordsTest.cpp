/*
 * Checks the question records by building them from operands and reading back the question text,
 * the answer and the values the game relies on. The arithmetic records share one template helper,
 * which also expects a new record to be not yet answered correctly. The others are tested on their
 * own, because their answer comes from elsewhere: the first number, a later setter or the name of
 * the game to open. The shuffled board is checked by its statistics over many records, so that
 * test sets up game services first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameServices.h"
#include "models/vo/AdditionVO.h"
#include "models/vo/CountingVO.h"
#include "models/vo/DivisionVO.h"
#include "models/vo/MixedBagVO.h"
#include "models/vo/MultiplicationVO.h"
#include "models/vo/NumberSearchVO.h"
#include "models/vo/PercentageVO.h"
#include "models/vo/SubtractionVO.h"

namespace {

// Works for record types built from an id, operands and a level, with the answer compared as text.
// The operands must come back in the order given, and the outcome starts as false until the game
// sets it.
template <class Record>
void expectRecord(const std::vector<int>& operands, const std::string& queText,
                  const std::string& ans) {
    Record record("Game", operands, "3");
    EXPECT_EQ(record.queText(), queText);
    EXPECT_EQ(record.ans(), ans) << queText;
    EXPECT_EQ(record.valueArr(), operands);
    EXPECT_EQ(record.id(), "Game");
    EXPECT_EQ(record.level(), "3");
    EXPECT_FALSE(record.isAnsCorrect());
}

}  // namespace

// Longer operand lists are taken from left to right, as in 20 - 5 - 3 = 12. Division drops the
// remainder, so 7 / 2 is 3, while percentages keep their decimals.
TEST(QuestionRecords, ArithmeticRecordsAnswerAndAskAsWritten) {
    expectRecord<AdditionVO>({7, 8}, "7 + 8", "15");
    expectRecord<AdditionVO>({999, 9999, 1}, "999 + 9999 + 1", "10999");
    expectRecord<SubtractionVO>({640, 120}, "640 - 120", "520");
    expectRecord<SubtractionVO>({500, 500}, "500 - 500", "0");
    expectRecord<SubtractionVO>({20, 5, 3}, "20 - 5 - 3", "12");
    expectRecord<MultiplicationVO>({5, 5}, "5 x 5", "25");
    expectRecord<MultiplicationVO>({9999, 10}, "9999 x 10", "99990");
    expectRecord<MultiplicationVO>({2, 3, 4}, "2 x 3 x 4", "24");
    expectRecord<DivisionVO>({70, 10}, "70 / 10", "7");
    expectRecord<DivisionVO>({7, 2}, "7 / 2", "3");
    expectRecord<PercentageVO>({75, 20}, "75% of 20", "15");
    expectRecord<PercentageVO>({10, 4}, "10% of 4", "0.4");
    expectRecord<PercentageVO>({10, 12}, "10% of 12", "1.2");
    // A product with 0.01 would give 2.8000000000000003 here.
    expectRecord<PercentageVO>({70, 4}, "70% of 4", "2.8");
    expectRecord<PercentageVO>({90, 1000}, "90% of 1000", "900");
    // Round numbers of six digits and more are written out, as the keypad types them.
    expectRecord<AdditionVO>({60000, 40000}, "60000 + 40000", "100000");
    // Formatting a double with six significant digits would give 1e+06 here, which can never match
    // typed digits.
    expectRecord<MultiplicationVO>({1000, 1000}, "1000 x 1000", "1000000");
    expectRecord<PercentageVO>({50, 200000}, "50% of 200000", "100000");
}

TEST(QuestionRecords, OutcomeIsSetByTheGame) {
    AdditionVO record("Addition", {1, 2}, "1");
    record.setIsAnsCorrect(true);
    EXPECT_TRUE(record.isAnsCorrect());
    // Read through the base type, the record must still give the answer and text of the addition.
    const GameBaseVO& base = record;
    EXPECT_EQ(base.ans(), "3");
    EXPECT_EQ(base.queText(), "1 + 2");
}

TEST(QuestionRecords, CountingAnswersItsFirstNumber) {
    CountingVO record({4, 3, 8}, "1");
    EXPECT_EQ(record.id(), "Counting");
    EXPECT_EQ(record.ans(), "4");
    EXPECT_EQ(record.valueArr(), (std::vector<int>{4, 3, 8}));
    EXPECT_EQ(record.queText(), "");
}

TEST(QuestionRecords, NumberSearchShufflesItsBoard) {
    GameServices services(0, 9);
    std::vector<int> board = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int reordered = 0;
    // Thirteen slots let the numbers 1 to 12 index the counts directly; slot 0 stays unused.
    std::vector<int> firsts(13, 0);
    for (int i = 0; i < 1200; ++i) {
        NumberSearchVO record(board, "find 5 odd numbers", "2");
        std::vector<int> shuffled = record.valueArr();
        ASSERT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), board.begin()));
        if (shuffled != board) ++reordered;
        ++firsts[shuffled.front()];
    }
    // One unchanged board is tolerated, as a shuffle may return the original order, with a chance
    // of 1 in 12 factorial.
    EXPECT_GE(reordered, 1199);
    // Every number leads the board now and then (fair share 100 of 1200).
    for (int n = 1; n <= 12; ++n) EXPECT_GT(firsts[n], 50) << n;
    NumberSearchVO record(board, "find 5 odd numbers", "2");
    record.setAns("1,3");
    record.setMaxAns(5);
    EXPECT_EQ(record.id(), "Number_Search");
    EXPECT_EQ(record.queText(), "find 5 odd numbers");
    EXPECT_EQ(record.ans(), "1,3");
    EXPECT_EQ(record.maxAns(), 5);
}

TEST(QuestionRecords, MixedBagCarriesTheGameAndItsQuestion) {
    auto inner = std::make_shared<DivisionVO>("Division", std::vector<int>{70, 10}, "4");
    // The outer record answers with the view name, not with 7; the question itself stays in the
    // inner record, which is shared and not copied.
    MixedBagVO record("DIVISION_VIEW", "4", inner);
    EXPECT_EQ(record.id(), "Mixed_Bag");
    EXPECT_EQ(record.level(), "4");
    EXPECT_EQ(record.valueArr(), (std::vector<std::string>{"DIVISION_VIEW"}));
    EXPECT_EQ(record.ans(), "DIVISION_VIEW");
    EXPECT_EQ(record.gameVo(), inner);
}
