/*
 * Draws many questions per level for each kind of game and judges them in two ways. A record is
 * checked on its own while a Seen collects the values that came up, and once a level's batch is
 * complete the collected values are compared with what that level should yield, so a number that
 * cannot be drawn shows up as well as a wrong one. drawEveryLevel runs this cycle, and the tests
 * supply the draw, the check and the closing look. The draws pass true to the generator, which
 * keeps the level check out, so a record carries the level asked for.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameServices.h"
#include "QuestionChecks.h"
#include "utils/QuestionGenerator.h"

namespace {

// Large enough for the rarer numbers of a table to turn up, since the closing checks demand full
// coverage.
constexpr int DRAWS = 10000;
// Indexed by row, so row 0 is level "1"; the tables used by the checks are addressed by the same
// rows.
const char* const LEVELS[] = {"1", "2", "3", "4", "5", "6"};

class QuestionSets : public ::testing::Test {
protected:
    GameServices services{0, 20240607};
};

// 10,000 records per level from `draw`, each checked by `check`; `after` looks at what was seen.
template <class Draw, class Check, class After>
void drawEveryLevel(Draw draw, Check check, After after) {
    for (int row = 0; row < 6; ++row) {
        // Fresh for each level, or numbers seen at an easier level would hide gaps in the next.
        Seen seen;
        for (int i = 0; i < DRAWS; ++i) {
            auto vo = draw(LEVELS[row]);
            ASSERT_EQ(vo->level(), LEVELS[row]);
            EXPECT_FALSE(vo->isAnsCorrect());
            check(*vo, row, seen);
            // An ASSERT inside check leaves only that helper, so the loop has to ask for failures
            // itself; otherwise one fault could be reported 10,000 times.
            if (::testing::Test::HasFailure()) return;
        }
        after(seen, row);
    }
}

std::string at(int row) { return std::string("level ") + LEVELS[row]; }

template <class VO>
void expectShortAnswers(const VO& vo) {
    // Counts the characters of the answer text, a decimal point included.
    EXPECT_LE(vo.ans().size(), 5u) << vo.queText();
}

}  // namespace

TEST_F(QuestionSets, Addition) {
    drawEveryLevel([](const char* level) { return QuestionGenerator::getAdditionVO(level, true); },
                   [](const AdditionVO& vo, int row, Seen& seen) {
                       checkAddition(vo, row, seen);
                       expectShortAnswers(vo);
                   },
                   [](const Seen& seen, int row) {
                       expectAllSeen(seen, "a", additionTable(row).first, at(row));
                       expectAllSeen(seen, "b", additionTable(row).second, at(row));
                   });
}

TEST_F(QuestionSets, Subtraction) {
    drawEveryLevel(
        [](const char* level) { return QuestionGenerator::getSubtrationVO(level, true); },
        [](const SubtractionVO& vo, int row, Seen& seen) {
            checkSubtraction(vo, row, seen);
            expectShortAnswers(vo);
        },
        [](const Seen& seen, int row) {
            // Equal draws ask for a difference of 0.
            EXPECT_TRUE(seen.at("difference").count(0)) << at(row);
        });
}

TEST_F(QuestionSets, Multiplication) {
    drawEveryLevel(
        [](const char* level) { return QuestionGenerator::getMultiplicationVO(level, true); },
        [](const MultiplicationVO& vo, int row, Seen& seen) {
            checkMultiplication(vo, row, seen);
            expectShortAnswers(vo);
        },
        [](const Seen& seen, int row) {
            expectAllSeen(seen, "a", multiplicationTable(row).first, at(row));
            expectAllSeen(seen, "b", multiplicationTable(row).second, at(row));
            // The two picks are independent: level 1 asks 5 x 5 among others.
            if (row == 0) {
                // The squares 4, 25 and 100 need the same number picked twice, so they would be
                // missing if the second pick left out the first.
                EXPECT_EQ(seen.at("product"), (std::set<int>{4, 10, 20, 25, 50, 100}));
            }
        });
}

TEST_F(QuestionSets, Division) {
    drawEveryLevel([](const char* level) { return QuestionGenerator::getDivisionVO(level, true); },
                   [](const DivisionVO& vo, int row, Seen& seen) {
                       checkDivision(vo, row, seen);
                       expectShortAnswers(vo);
                   },
                   [](const Seen& seen, int row) {
                       expectAllSeen(seen, "a", divisionTable(row).first, at(row));
                       expectAllSeen(seen, "b", divisionTable(row).second, at(row));
                   });
}

TEST_F(QuestionSets, Percentage) {
    drawEveryLevel(
        [](const char* level) { return QuestionGenerator::getPercentageVO(level, true); },
        [](const PercentageVO& vo, int row, Seen& seen) {
            checkPercentage(vo, row, seen);
            expectShortAnswers(vo);
        },
        [](const Seen& seen, int row) {
            PercentageRow table = percentageTable(row);
            // Whole sets are compared, so a number outside the table fails as well as a missing
            // one.
            EXPECT_EQ(seen.at("a"), table.percents) << at(row);
            EXPECT_EQ(seen.at("b"), table.wholes) << at(row);
            // Only level 4 (10% of a multiple of 4) has answers with a decimal place.
            std::set<int> decimals = seen.at("decimal answers");
            // Comparing the two conditions both demands a decimal answer at row 3, such as 10% of
            // 4 = 0.4, and forbids one at the other rows.
            EXPECT_EQ(decimals.count(1) == 1, row == 3) << at(row);
        });
}

TEST_F(QuestionSets, Counting) {
    drawEveryLevel([](const char* level) { return QuestionGenerator::getCountingVO(level, true); },
                   checkCounting,
                   [](const Seen& seen, int row) {
                       // c and d are drawn from the same targets, so both have to cover the full
                       // set.
                       expectAllSeen(seen, "c", countingTable(row).targets, at(row));
                       expectAllSeen(seen, "d", countingTable(row).targets, at(row));
                       expectAllSeen(seen, "w", countingTable(row).third, at(row));
                   });
}

TEST_F(QuestionSets, NumberSearch) {
    // Kept outside Seen, which is renewed per level, so the kinds add up over all 60,000
    // questions.
    std::map<std::string, int> kinds;
    drawEveryLevel(
        [&](const char* level) {
            auto vo = QuestionGenerator::getNumberSearchVO(level, true);
            std::string text = vo->queText();
            for (const char* kind : {"greater", "less", "multiples", "odd", "even"}) {
                if (text.find(kind) != std::string::npos) ++kinds[kind];
            }
            return vo;
        },
        checkNumberSearch,
        [](const Seen& seen, int row) {
            for (const char* kind : {"greater", "less", "multiples", "odd", "even"}) {
                EXPECT_TRUE(seen.count(std::string("kind ") + kind)) << at(row) << " " << kind;
            }
            if (row == 0) {
                // Both sides of the text skip came up: planted numbers with and without the digit.
                EXPECT_EQ(seen.at("odd skip"), (std::set<int>{0, 1}));
                EXPECT_EQ(seen.at("even skip"), (std::set<int>{0, 1}));
            }
        });
    // Each kind about a fifth of the time (12,000 of 60,000).
    ASSERT_EQ(kinds.size(), 5u);
    // At a fifth each the standard deviation is about 98, so 600 is some six of them.
    for (auto [kind, count] : kinds) EXPECT_NEAR(count, 12000, 600) << kind;
}
