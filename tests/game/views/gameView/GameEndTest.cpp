/*
 * Plays games on the headless host until the last life is gone, then checks how the end screen
 * closes, what the save-me offer does and which high-score title appears. The number of batteries
 * in hand decides whether an offer is made. The helpers stop the clock within one small step of
 * the end screen's appearing, and the close timers are measured from that moment, so extra waiting
 * in a helper would shift the limits the tests check.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "utils/SoundManager.h"
#include "views/SaveMeAlertView.h"
#include "views/gameView/GameEndView.h"

namespace {

constexpr int kGameOverMs = 7000;  // "GameOver" plays to its end before the end screen

// Waits, after the last life is lost, until "GameOver" has played and the end screen shows.
void untilTheEndScreen(GameFlow& flow) {
    // Small steps keep the overshoot under 5 ms; one jump of 7000 ms could leave the close timer
    // already well under way.
    for (int ms = 0; ms < kGameOverMs && flow.screen()->gameEndView() == nullptr; ms += 5) {
        flow.advance(5);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so callers check the
    // pointer they need again.
    ASSERT_NE(flow.screen()->gameEndView(), nullptr);
}

// Loses the three lives with `batteries` in hand and waits for the end screen.
void playToTheEnd(GameFlow& flow, std::int64_t batteries) {
    flow.start("Addition");
    // A new player holds 3 batteries, so the difference is added: 2 wanted adds -1, 0 wanted adds
    // -3.
    flow.data().addBonus(batteries - 3, UserDataModel::BONUS_BATTERIES);
    flow.timeOut();
    flow.timeOut();
    // No question follows the third loss, so time only has to pass the ten-second limit.
    flow.advance(10050);
    untilTheEndScreen(flow);
}

// With no loop playing the id is empty and compares unequal, so this gives false.
bool loops(const char* id) { return SoundManager::getInstance().activeLoopId() == id; }

TEST(GameEnd, WithoutBatteriesThereIsNoOfferAndTheEndScreenClosesAfterSevenSeconds) {
    GameFlow flow;
    playToTheEnd(flow, 0);
    ASSERT_NE(flow.screen()->gameEndView(), nullptr);
    EXPECT_EQ(flow.screen()->saveMeAlert(), nullptr);
    EXPECT_TRUE(loops("GameOverLoop"));
    flow.advance(6500);
    EXPECT_NE(flow.screen(), nullptr) << "still open after 6.5 s";
    flow.advance(1000);
    EXPECT_EQ(flow.screen(), nullptr);
    EXPECT_TRUE(flow.shows("homeScreen"));
    EXPECT_TRUE(loops("MenuLoop"));
}

TEST(GameEnd, ABatteryBuysOneMoreLifeAndTheNextLostLifeOffersAgain) {
    GameFlow flow;
    playToTheEnd(flow, 2);
    ASSERT_NE(flow.screen()->saveMeAlert(), nullptr);
    EXPECT_TRUE(flow.seen("saveMeAlert"));
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(100);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_BATTERIES), 1);
    EXPECT_EQ(flow.textOf("batteryCount"), "1");
    EXPECT_EQ(flow.screen()->lifeCount(), 1);
    EXPECT_EQ(flow.screen()->gameEndView(), nullptr);
    EXPECT_TRUE(loops("GamePlayLoop"));
    flow.untilQuestionRuns();
    EXPECT_TRUE(flow.screen()->timerBar()->isRunning()) << "play goes on";
    // The bought life is the only one, so a single time-out ends the game again, and the battery
    // still left brings the second offer.
    flow.advance(10050);
    untilTheEndScreen(flow);
    EXPECT_NE(flow.screen()->saveMeAlert(), nullptr);
}

TEST(GameEnd, AnOfferLeftAloneRunsOutAndTheEndScreenClosesFiveSecondsLater) {
    GameFlow flow;
    playToTheEnd(flow, 1);
    ASSERT_NE(flow.screen()->saveMeAlert(), nullptr);
    EXPECT_FALSE(flow.screen()->gameEndView()->hasCloseTimer()) << "the offer stops the timer";
    flow.advance(SaveMeAlertView::OFFER_SECONDS * 1000 + 50);
    EXPECT_EQ(flow.screen()->saveMeAlert(), nullptr);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_BATTERIES), 1) << "nothing spent";
    // The offer ran out up to 50 ms ago, so this reaches about 4.85 s and the next step about 5.15
    // s, either side of five seconds.
    flow.advance(4800);
    EXPECT_NE(flow.screen(), nullptr);
    flow.advance(300);
    EXPECT_EQ(flow.screen(), nullptr);
    EXPECT_TRUE(loops("MenuLoop"));
}

TEST(GameEnd, TryAgainCancelsTheCloseTimerAndOpensTheSameGamesIntro) {
    GameFlow flow;
    playToTheEnd(flow, 0);
    flow.advance(3000);
    ASSERT_TRUE(flow.tap("tryAgain"));
    // 3 s and 8 s make 11 s, well past the seven at which an untouched end screen closes.
    flow.advance(8000);
    ASSERT_NE(GameLauncher::getInstance().introView(), nullptr) << "the timer was cancelled";
    EXPECT_EQ(GameLauncher::getInstance().introView()->gameId(), "Addition");
    EXPECT_EQ(flow.screen(), nullptr);
}

struct HighScoreCase {
    std::int64_t earlierHigh;
    const char* title;
};

class EndTitle : public testing::TestWithParam<HighScoreCase> {};

TEST_P(EndTitle, NewHighScoreOnlyWhenThisGameRaisedItInPlainDigits) {
    GameFlow flow;
    // Done before the start, so that the game opens with earlierHigh already on record.
    flow.data().resetRoundScore("Addition", GetParam().earlierHigh);
    flow.data().setScore("Addition", true, 0);
    flow.start("Addition");
    // Five digits, so a thousands separator would show; the score beats an earlier high of 0 but
    // stays below 20000.
    flow.data().resetRoundScore("Addition", 12340);
    flow.answerRight();
    std::int64_t high = flow.data().getHighScore("Addition");
    flow.loseAllLives();
    untilTheEndScreen(flow);
    EXPECT_EQ(flow.textOf("endHighScoreTitle"), GetParam().title);
    EXPECT_EQ(flow.textOf("endHighScore"), std::to_string(high));
    EXPECT_EQ(flow.textOf("endHighScore").find(','), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GameEnd, EndTitle,
                         testing::Values(HighScoreCase{0, "new high score"},
                                         HighScoreCase{20000, "high score"}));

}  // namespace
