// The report read from the practice record: counts by day kept apart from the answer bound,
// the facts most missed and most improved, and the CSV a grown-up exports.
#include <gtest/gtest.h>

#include <string>

#include "GameServices.h"
#include "models/PracticeCsv.h"
#include "models/PracticeRecord.h"
#include "models/PracticeSummary.h"
#include "models/vo/AdditionVO.h"

namespace {

// 10:00 in London on a summer day.
const std::int64_t kMorning = utcMs(2026, 6, 2, 9);
// Whole days are subtracted from the morning, so each simulated day falls at the same UTC hour.
constexpr std::int64_t kDay = 86'400'000;

class PracticeReportTest : public ::testing::Test {
protected:
    // One question of Addition, right at the first try or missed once.
    void answer(int a, int b, bool right, double seconds = 2) {
        // The level is fixed at "1", and two operands with the same values make the same fact,
        // which lets repeated calls build up its history.
        const AdditionVO question("Addition", {a, b}, "1");
        record().questionAsked("Addition", question);
        // The wrong try has to come between asking and finishing. The question still ends with the
        // right sum, yet it counts as missed because of this earlier try.
        if (!right) record().wrongTry("0");
        record().questionDone(true, std::to_string(a + b), seconds);
    }
    void onDay(std::int64_t wallMs) { services.clock.setWallStart(wallMs); }
    PracticeRecord& record() { return PracticeRecord::getInstance(); }
    // Built anew on each call from the current clock, so a test that moves the day gets totals
    // counted back from that day.
    PracticeSummary summary() { return {record(), "Addition", services.clock.wallMs()}; }

    GameServices services{kMorning};
};

TEST_F(PracticeReportTest, TheLastSevenAndThirtyDaysCountTheirOwnAnswers) {
    onDay(kMorning - 40 * kDay);
    answer(1, 1, true);
    onDay(kMorning - 20 * kDay);
    answer(2, 2, false, 4);
    answer(3, 3, true, 6);
    onDay(kMorning);
    answer(4, 4, true, 3);
    const PracticeSummary::Totals week = summary().lastDays(7);
    EXPECT_EQ(week.asked, 1);
    EXPECT_EQ(week.right, 1);
    EXPECT_DOUBLE_EQ(week.averageSeconds(), 3);
    // The 30 days take in the three later answers: 4 + 6 + 3 seconds make 13, over 3 questions.
    // The missed 2 + 2 counts as asked but not as right.
    const PracticeSummary::Totals month = summary().lastDays(30);
    EXPECT_EQ(month.asked, 3) << "the day 40 days back is not counted";
    EXPECT_EQ(month.right, 2);
    EXPECT_DOUBLE_EQ(month.averageSeconds(), 13.0 / 3);
    const std::vector<int> days = summary().perDay(30);
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days.back(), 1);
    // The list runs from oldest to today, so today is index 29 and 20 days back is index 9.
    EXPECT_EQ(days[29 - 20], 2);
    EXPECT_EQ(PracticeSummary(record(), "Subtraction", kMorning).lastDays(30).asked, 0);
}

TEST_F(PracticeReportTest, MostMissedComeFirstAndImprovementComparesEarlierTriesWithLater) {
    // The order inside each list matters, since improvement is judged by splitting a fact's tries
    // into an earlier and a later part.
    for (bool right : {false, false, false, true, true}) answer(7, 8, right);
    for (bool right : {false, true}) answer(6, 6, right);
    for (bool right : {false, false, true, true}) answer(9, 4, right);
    for (bool right : {true, true, true, true}) answer(2, 3, right);

    std::vector<std::string> missed;
    for (const auto& fact : summary().mostMissed()) {
        missed.push_back(PracticeSummary::missedLine(fact));
    }
    // Sorted by number of misses, 3 before 2 before 1; 2 + 3 was never missed and is left out.
    EXPECT_EQ(missed, (std::vector<std::string>{"7 + 8: missed 3 of 5", "9 + 4: missed 2 of 4",
                                                "6 + 6: missed 1 of 2"}));
    std::vector<std::string> improved;
    for (const auto& fact : summary().mostImproved()) {
        improved.push_back(PracticeSummary::improvedLine(fact));
    }
    // With five tries the odd one goes to the later part: 7 + 8 is split into two and three,
    // giving 0 of 2, then 2 of 3.
    EXPECT_EQ(improved, (std::vector<std::string>{"9 + 4: 0 of 2 right, then 2 of 2",
                                                  "7 + 8: 0 of 2 right, then 2 of 3"}))
        << "6 + 6 has too few tries, 2 + 3 no room to improve";
}

TEST_F(PracticeReportTest, AfterTheBoundTheOldestAnswersGoButTheDaysStillCount) {
    for (std::size_t i = 0; i < PracticeRecord::MAX_ANSWERS + 5; ++i) answer(1, 2, true);
    EXPECT_EQ(record().answers().size(), PracticeRecord::MAX_ANSWERS);
    // The list of answers stops at the bound, but the count for the day goes on past it.
    EXPECT_EQ(summary().lastDays(7).asked, static_cast<int>(PracticeRecord::MAX_ANSWERS + 5));
}

TEST_F(PracticeReportTest, TheCsvHasAHeaderAndARowPerAnswerQuotedWhereItMustBe) {
    // The wrong "0" is what the row shows as the answer given, with "no", though 15 was typed in
    // the end. The 3.25 seconds are written with one decimal as 3.2.
    answer(7, 8, false, 3.25);
    EXPECT_EQ(PracticeCsv::field("3, 5, 7"), "\"3, 5, 7\"");
    // A quote inside a field is doubled and the whole field is then wrapped in quotes; plain text
    // stays bare.
    EXPECT_EQ(PracticeCsv::field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(PracticeCsv::field("7 + 8"), "7 + 8");
    EXPECT_EQ(PracticeCsv::of(record().answers()),
              "date,game,level,question,answer given,right,seconds\r\n"
              "2026-06-02 10:00:00,Addition,1,7 + 8,0,no,3.2\r\n");
    EXPECT_EQ(PracticeCsv::fileName(kMorning), "pindo-practice-2026-06-02-1000.csv");
}

}  // namespace
