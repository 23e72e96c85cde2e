// Pictures of the game screens for a person to look at, written to screenshots/game/: the intro
// and its locked-level alert, a question at each colour of the timer bar, the feedback panel with
// a grey head, the "faster" banner, the level notification, the end screen and the save-me
// offer. Each test checks that what the picture should show is on screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFlowFixture.h"
#include "ShotColours.h"

namespace {

void shoot(GameFlow& flow, const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "game";
    std::filesystem::create_directories(folder);
    std::string file = (folder / (name + ".png")).string();
    ASSERT_TRUE(flow.host.shot(file));
    EXPECT_GT(ShotColours(file).distinct(), 20) << name << " looks blank";
}

TEST(GameScreenshot, IntroAtLevelOneAndALockedLevel) {
    GameFlow flow;
    flow.choose("Addition");
    flow.advance(500);
    EXPECT_TRUE(flow.seen("playButton"));
    shoot(flow, "intro");
    ASSERT_TRUE(flow.tap("level_3"));
    flow.advance(500);
    EXPECT_EQ(flow.textOf("alertMessage"), "achieve 2,000 points to unlock");
    shoot(flow, "intro-locked-level");
}

TEST(GameScreenshot, AQuestionAtGreenAmberAndRed) {
    GameFlow flow;
    flow.start("Subtraction");
    const std::string answer = flow.screen()->nowVO()->ans();
    if (answer.size() > 1) flow.type(answer.substr(0, 1));
    flow.advance(1000);
    EXPECT_EQ(flow.screen()->timerBar()->innerColor(), QuestionTimerBar::GREEN);
    shoot(flow, "question-green");
    flow.advance(3000);
    EXPECT_EQ(flow.screen()->timerBar()->innerColor(), QuestionTimerBar::AMBER);
    shoot(flow, "question-amber");
    flow.advance(4000);
    EXPECT_EQ(flow.screen()->timerBar()->innerColor(), QuestionTimerBar::RED);
    shoot(flow, "question-red");
}

TEST(GameScreenshot, FeedbackWithOneGreyHead) {
    GameFlow flow;
    flow.start("Multiplication");
    flow.advance(10050);
    flow.advance(700);
    EXPECT_EQ(flow.screen()->lifeCount(), 2);
    EXPECT_TRUE(flow.seen("lostLife_2"));
    shoot(flow, "feedback-grey-head");
}

TEST(GameScreenshot, FasterBannerAndLevelNotification) {
    GameFlow flow;
    flow.start("Addition");
    flow.data().resetRoundScore("Addition", 150);
    flow.typeAnswer();
    flow.advance(2550);
    EXPECT_TRUE(flow.seen("fasterText"));
    shoot(flow, "faster-banner");
    flow.untilQuestionRuns();
    flow.data().resetRoundScore("Addition", 960);
    flow.typeAnswer();
    flow.advance(1000);
    EXPECT_EQ(flow.textOf("notificationMessage"), "Level 2 unlocked");
    shoot(flow, "level-notification");
}

TEST(GameScreenshot, EndScreenAndTheSaveMeOffer) {
    GameFlow flow;
    flow.start("Division");
    flow.data().resetRoundScore("Division", 12300);
    flow.answerRight();
    flow.timeOut();
    flow.timeOut();
    flow.advance(10050);
    for (int ms = 0; ms < 7000 && !flow.screen()->gameEndView(); ms += 10) flow.advance(10);
    flow.advance(500);
    EXPECT_TRUE(flow.seen("saveMeAlert"));
    shoot(flow, "save-me-offer");
    ASSERT_TRUE(flow.tap("no"));
    flow.advance(500);
    EXPECT_EQ(flow.textOf("endHighScoreTitle"), "new high score");
    shoot(flow, "end-screen");
}

}  // namespace
