/*
 * Plays the Addition game through GameFlow and checks the power-ups, their count labels and the
 * marks that shorten a question's time. A test first puts counts or a score straight into the
 * player document, then taps or answers, lets game time run, and reads the outcome from the screen
 * and the document. Counts start at 3 and a question at level 1 starts at 10 seconds; the expected
 * numbers are worked out from these. Game time moves only when a test advances it, so each wait
 * has to cover the animation it is about.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "GameFlowFixture.h"

namespace {

std::string indicatorOf(GameFlow& flow) {
    // The tree is kept in a local because the pointer found below points into it. A missing
    // indicator and one without a texture both give an empty string, which matches no picture
    // name.
    nlohmann::json tree = flow.host.tree();
    const nlohmann::json* indicator = GameFlow::namedIn(tree, "fasterIndicator");
    return indicator ? indicator->value("texture", "") : std::string();
}

// How long the running question lasts: the time until its time-out costs a life.
double questionSeconds(GameFlow& flow) {
    int lives = flow.screen()->lifeCount();
    double ms = 0;
    // The clock starts at the call, so call this as soon as the question runs. Steps of 10 ms stay
    // well inside the 0.05 s the callers allow, and if no life is lost the loop stops at 12 s,
    // which is neither of the expected 8 or 10.
    while (flow.screen()->lifeCount() == lives && ms < 12000) {
        flow.advance(10);
        ms += 10;
    }
    return ms / 1000;
}

// The parameter is the number of hour-glasses the player holds when the button is tapped.
class HourGlass : public testing::TestWithParam<int> {};

TEST_P(HourGlass, RefillsTheTimerOnlyWhenThePlayerHasOne) {
    const int hourGlasses = GetParam();
    GameFlow flow;
    flow.start("Addition");
    // The player starts with 3, so the difference is added: -3 leaves none and -2 leaves one.
    flow.data().addBonus(hourGlasses - 3, UserDataModel::BONUS_HOUR_GLASS);
    flow.advance(4000);
    flow.sounds();
    ASSERT_TRUE(flow.tap("hourglass"));
    flow.advance(20);
    // Four of the ten seconds are gone, which leaves 60 points. With an hour-glass the refilled
    // timer brings them back to 100.
    EXPECT_EQ(flow.textOf("pointsCounter"), hourGlasses ? "100" : "60");
    EXPECT_EQ(flow.played("Topup"), hourGlasses == 1);
    // Both cases end at 0: the single hour-glass is spent, and a tap with none must not take the
    // count below zero.
    EXPECT_EQ(flow.textOf("hourglassCount"), "0");
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HOUR_GLASS), 0);
    EXPECT_TRUE(flow.screen()->timerBar()->isRunning());
}

INSTANTIATE_TEST_SUITE_P(PowerUps, HourGlass, testing::Values(0, 1));

struct LabelCase {
    const char* name;
    // Passed to GameFlow's constructor to prepare the store before the game starts; nullptr makes
    // an empty function, for rows that need no challenge.
    std::function<void(engine::LocalStore&)> challenge;
    // Changes a count by a way other than the game screen's own button.
    std::function<void(GameFlow&)> change;
    const char* label;
    const char* shown;
};

// GoogleTest finds this through the namespace of LabelCase, so it has to stay beside the type;
// failures then print the row's name.
void PrintTo(const LabelCase& row, std::ostream* out) { *out << row.name; }

// The game screen's labels show what the player holds whatever changed it: the bonus stage's
// own buttons, a daily prize, any other change to the document.
class PowerUpLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(PowerUpLabels, FollowEveryChangeOfTheCounts) {
    const LabelCase& row = GetParam();
    GameFlow flow(row.challenge);
    flow.start("Addition");
    // The change comes after the start, when the labels already show the old counts, so a label
    // filled in only at the start would fail.
    row.change(flow);
    flow.untilQuestionRuns();
    ASSERT_TRUE(flow.questionRuns()) << "back on the game screen";
    EXPECT_EQ(flow.textOf(row.label), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, PowerUpLabels,
    testing::Values(
        LabelCase{"an_hour_glass_used_in_a_bonus_stage", nullptr,
                  [](GameFlow& flow) {
                      for (int answer = 0; answer < 4; ++answer) flow.answerRight();
                      // After the fifth right answer a bonus stage comes instead of a question, so
                      // the answer is only typed and the loop waits up to 10 s for the puzzle's
                      // first outline.
                      flow.typeAnswer();
                      for (int ms = 0; ms < 10000 && !flow.seen("outline_0"); ms += 10) {
                          flow.advance(10);
                      }
                      // A failed ASSERT leaves only this lambda; the test body carries on after
                      // it.
                      ASSERT_TRUE(flow.tap("hourglass"));
                      EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HOUR_GLASS), 2);
                  },
                  "hourglassCount", "2"},
        LabelCase{"a_daily_prize_of_hints", GameFlow::challenge("Addition", "row", 1, "hint", 2),
                  [](GameFlow& flow) {
                      // The challenge asks for one right answer in a row and pays 2 hints, so 3
                      // becomes 5.
                      flow.answerRight();
                      flow.advance(3000);
                      EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HINT), 5);
                  },
                  "hintCount", "5"},
        LabelCase{"skips_added_to_the_document", nullptr,
                  [](GameFlow& flow) { flow.data().addBonus(4, UserDataModel::BONUS_SKIP); },
                  "bulbCount", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerUps, TheBulbWithoutSkipsDoesNothing) {
    GameFlow flow;
    flow.start("Addition");
    flow.data().addBonus(-3, UserDataModel::BONUS_SKIP);
    flow.sounds();
    ASSERT_TRUE(flow.tap("bulb"));
    flow.advance(1500);
    EXPECT_FALSE(flow.screen()->nowVO()->isAnsCorrect());
    EXPECT_EQ(flow.textOf("keypadDisplay"), "");
    EXPECT_FALSE(flow.played("Eureka"));
    EXPECT_TRUE(flow.screen()->timerBar()->isRunning());
}

TEST(PowerUps, TheFirstMarkOfLevelOneShowsTheBannerAndShortensTheNextQuestion) {
    GameFlow flow;
    flow.start("Addition");
    EXPECT_EQ(indicatorOf(flow), "faster_indicator_0.png");
    // The score is set just short of the first mark so that a single right answer passes it.
    flow.data().resetRoundScore("Addition", 150);
    flow.sounds();
    flow.typeAnswer();
    // The 300 ms hold, the score's count-up, 200 ms, then the banner 500 ms later.
    flow.advance(2300);
    EXPECT_TRUE(flow.seen("fasterText"));
    EXPECT_TRUE(flow.played("FasterSound"));
    EXPECT_EQ(indicatorOf(flow), "faster_indicator_1.png");
    flow.untilQuestionRuns();
    EXPECT_FALSE(flow.seen("fasterText")) << "the banner leaves with the panel";
    EXPECT_NEAR(questionSeconds(flow), 8, 0.05);
}

TEST(PowerUps, TheAnswerThatReachesTheThresholdStartsTheNewLevelsMarksWithoutABanner) {
    GameFlow flow;
    flow.start("Addition");
    // Each score lies one mark further on, and the right answer after it passes that mark, which
    // takes the indicator from 0 to 4 in four rounds.
    for (std::int64_t score : {250, 450, 650, 850}) {
        flow.data().resetRoundScore("Addition", score);
        flow.answerRight();
    }
    ASSERT_EQ(indicatorOf(flow), "faster_indicator_4.png");
    flow.data().resetRoundScore("Addition", 960);
    flow.typeAnswer();
    // The same wait after which the banner is seen in the test before, so its absence here does
    // not come from looking too early.
    flow.advance(2300);
    EXPECT_FALSE(flow.seen("fasterText"));
    flow.untilQuestionRuns();
    EXPECT_EQ(flow.textOf("levelIndicator"), "L2");
    // The new level begins again with no marks passed, so the question is back to 10 s.
    EXPECT_EQ(indicatorOf(flow), "faster_indicator_0.png");
    EXPECT_NEAR(questionSeconds(flow), 10, 0.05);
}

TEST(PowerUps, AWrongAnswerNeverPassesAMark) {
    GameFlow flow;
    flow.start("Addition");
    // A score of 500 is well beyond the first mark, yet only a right answer may move the
    // indicator, so after the time-out it stays at 0 and the question keeps its 10 s.
    flow.data().resetRoundScore("Addition", 500);
    flow.timeOut();
    EXPECT_EQ(indicatorOf(flow), "faster_indicator_0.png");
    EXPECT_NEAR(questionSeconds(flow), 10, 0.05);
}

}  // namespace
