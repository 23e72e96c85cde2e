/*
 * Plays the Addition game from its start and checks the loop around the questions: points for the
 * time left, lives, levels, challenges, bonus stages, quitting and pausing. Each test drives a
 * `GameFlow`, which types answers, lets time run out and taps buttons, then reads labels, the
 * stored player data and the current screen. Most questions last 10 s for 100 points, which is
 * where the expected scores and waits come from. Amounts a player may already hold are read before
 * the step under test and compared as differences.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppViewEvents.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/GameEndView.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {

TEST(PlayLoop, AnswerAfterThreePointTwoSecondsOfLevelOneEarnsSixtyEight) {
    GameFlow flow;
    flow.start("Addition");
    ASSERT_NE(flow.screen(), nullptr);
    // 3.2 s of 10 s leaves 68% of the time, hence 68 of the 100 points.
    flow.advance(3200);
    flow.typeAnswer();
    EXPECT_EQ(flow.textOf("pointsCounter"), "68");
    flow.advance(2000);
    EXPECT_EQ(flow.textOf("pointsCounter"), "68") << "the counter stands still once answered";
    EXPECT_EQ(flow.data().getRoundScore("Addition"), 68);
    EXPECT_EQ(flow.data().getHighScore("Addition"), 68);
}

// Each game brings its own context: the second one in the process plays as the first did, on its
// own store, and nothing the first left behind is called.
TEST(PlayLoop, ASecondGameInTheSameProcessPlaysLikeTheFirst) {
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        // Built inside the loop, so the first game is torn down completely before the second is
        // made. The round score of 0 below shows that the 68 points of the first did not carry
        // over.
        GameFlow flow;
        EXPECT_EQ(flow.data().getRoundScore("Addition"), 0);
        flow.start("Addition");
        ASSERT_NE(flow.screen(), nullptr);
        flow.advance(3200);
        flow.typeAnswer();
        EXPECT_EQ(flow.textOf("pointsCounter"), "68");
        flow.advance(1);
        flow.untilQuestionRuns();
        flow.timeOut();
        EXPECT_EQ(flow.screen()->lifeCount(), 2);
    }
}

TEST(PlayLoop, CounterAndColourFollowTheTimeLeft) {
    struct Moment {
        double elapsed;
        int points;
        std::uint32_t color;
    };
    // 10 s at 100 points: r is the nearest whole percent of time left.
    const Moment moments[] = {
        {0, 100, QuestionTimerBar::GREEN},   {2.94, 71, QuestionTimerBar::GREEN},
        {2.96, 70, QuestionTimerBar::AMBER}, {3.0, 70, QuestionTimerBar::AMBER},
        {7.44, 26, QuestionTimerBar::AMBER}, {7.46, 25, QuestionTimerBar::RED},
        {7.5, 25, QuestionTimerBar::RED},    {10, 0, QuestionTimerBar::RED},
    };
    // The rows sit on both sides of each limit. At 2.94 s, 70.6% is left, which rounds to 71 and
    // is green; at 2.96 s, 70.4% rounds to 70 and is amber. In the same way 26 is still amber and
    // 25 is red, so the colour follows the rounded percent and not the exact time.
    for (const Moment& m : moments) {
        EXPECT_EQ(QuestionTimerBar::pointsAt(100, m.elapsed, 10), m.points) << m.elapsed;
        EXPECT_EQ(QuestionTimerBar::colorAt(m.elapsed, 10), m.color) << m.elapsed;
    }
    GameFlow flow;
    flow.start("Addition");
    // Checks the same limits on a running bar: 50% left is amber, and 3 s later 20% is red.
    flow.advance(5000);
    EXPECT_EQ(flow.screen()->timerBar()->innerColor(), QuestionTimerBar::AMBER);
    flow.advance(3000);
    EXPECT_EQ(flow.screen()->timerBar()->innerColor(), QuestionTimerBar::RED);
}

TEST(PlayLoop, WrongAnswerKeepsTheScoreAndThePanelLeavesAfterItsPause) {
    GameFlow flow;
    flow.start("Addition");
    // The wrong answer here is a question left to run out; nothing is typed.
    flow.advance(10000);
    flow.advance(20);
    EXPECT_EQ(flow.screen()->lifeCount(), 2);
    // Lives turn grey from the last one backwards: with two left, index 2 is grey and index 1 is
    // not.
    EXPECT_TRUE(flow.screen()->feedbackPanel()->isGrey(2));
    EXPECT_FALSE(flow.screen()->feedbackPanel()->isGrey(1));
    EXPECT_EQ(flow.data().getRoundScore("Addition"), 0);
    EXPECT_EQ(flow.screen()->feedbackPanel()->x(), 0);
    // The score field completes at once; 200 ms later the panel waits 1.2 s, then slides 0.5 s.
    flow.advance(1300);
    EXPECT_EQ(flow.screen()->feedbackPanel()->x(), 0);
    // The pause ends about 1.4 s after the time-out and the slide about 1.9 s after it. The checks
    // fall at roughly 1.3 s and 2 s, one before the panel moves and one after it has left.
    flow.advance(700);
    EXPECT_EQ(flow.screen()->feedbackPanel()->x(), flow.host.stage().stageWidth());
}

TEST(PlayLoop, ThirdLostLifePlaysGameOverToItsEndBeforeTheEndScreen) {
    GameFlow flow;
    flow.start("Addition");
    flow.data().addBonus(-3, UserDataModel::BONUS_BATTERIES);
    flow.timeOut();
    flow.timeOut();
    // Empties the recorded sounds, so a "GameOver" found below belongs to the third lost life.
    flow.sounds();
    // The third question is run out in small steps to stop shortly after its end, while the sound
    // is still playing.
    flow.advance(10050);
    flow.advance(400);
    EXPECT_TRUE(flow.played("GameOver"));
    EXPECT_EQ(flow.screen()->gameEndView(), nullptr) << "not before GameOver has ended";
    flow.advance(6000);
    ASSERT_NE(flow.screen()->gameEndView(), nullptr);
    EXPECT_TRUE(flow.shows("endClose"));
    EXPECT_EQ(flow.textOf("endHighScore"), "0");
    EXPECT_EQ(flow.textOf("endHighScoreTitle"), "high score");
}

TEST(PlayLoop, FirstTimeAtLevelTwoPaysTwoHundredCoinsAndANotification) {
    struct Case {
        const char* unlocked;
        bool paid;
    };
    for (Case c : {Case{"1", true}, Case{"3", false}}) {
        GameFlow flow;
        flow.data().setPlayingLevel("Addition", c.unlocked);
        // Going back to level 1 does not undo having reached level 3. That is why the second case
        // arrives at level 2 again but gets neither coins nor a notification.
        flow.data().setPlayingLevel("Addition", "1");
        flow.start("Addition");
        // Read after the start, so that the difference below holds nothing but the payment for the
        // level.
        std::int64_t coins = flow.data().getCoins();
        // An answer typed at once is worth about 100 points at level 1, so from 950 a single one
        // is enough to reach level 2.
        flow.data().resetRoundScore("Addition", 950);
        flow.typeAnswer();
        flow.advance(400);
        EXPECT_EQ(flow.data().getPlayingLevel("Addition"), "2") << c.unlocked;
        EXPECT_EQ(flow.textOf("levelIndicator"), "L2");
        EXPECT_EQ(flow.data().getCoins(), coins + (c.paid ? 200 : 0)) << c.unlocked;
        EXPECT_EQ(flow.textOf("notificationMessage"), c.paid ? "Level 2 unlocked" : "");
        EXPECT_EQ(flow.textOf("notificationMessage2"), c.paid ? "200 coins" : "");
    }
}

TEST(PlayLoop, ScoreChallengeAtLevelTwoCompletesOnTheFirstAnswer) {
    GameFlow flow(GameFlow::challenge("Addition", "score", 200, "coin", 100));
    flow.data().setPlayingLevel("Addition", "2");
    flow.start("Addition");
    std::int64_t coins = flow.data().getCoins();
    // The first answer is a time-out, which earns no points, so completing the challenge does not
    // depend on answering right.
    flow.timeOut();
    EXPECT_EQ(flow.data().getCoins(), coins + 100);
    EXPECT_TRUE(DailyChallenges::todaysChallenge()->locked());
    EXPECT_EQ(flow.textOf("notificationMessage"), "Challenge complete");
    EXPECT_EQ(flow.textOf("notificationMessage2"), "100 coins");
    // A second answer while the target is still met must not pay again; the locked challenge keeps
    // the coins at 100 more than before.
    flow.timeOut();
    EXPECT_EQ(flow.data().getCoins(), coins + 100) << "paid once";
}

TEST(PlayLoop, RowChallengeNeedsFiveRightInARow) {
    GameFlow flow(GameFlow::challenge("Addition", "row", 5, "hint", 2));
    flow.start("Addition");
    std::int64_t hints = flow.data().getBonus(UserDataModel::BONUS_HINT);
    for (int i = 0; i < 4; ++i) flow.answerRight();
    flow.timeOut();
    // Eight right answers by now, but the time-out between them broke the row, so the longest is
    // four. The next one makes five in a row and pays the two hints.
    for (int i = 0; i < 4; ++i) flow.answerRight();
    EXPECT_FALSE(DailyChallenges::todaysChallenge()->locked());
    flow.answerRight();
    EXPECT_TRUE(DailyChallenges::todaysChallenge()->locked());
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HINT), hints + 2);
}

TEST(PlayLoop, DecliningToQuitAsksAFreshQuestionAndAcceptingEndsTheGame) {
    GameFlow flow;
    flow.start("Addition");
    flow.advance(4000);
    // Holding the record keeps it alive, so a fresh question cannot reuse its address and the
    // comparison of pointers below is reliable.
    std::shared_ptr<GameBaseVO> interrupted = flow.screen()->nowVO();
    flow.tap("backButton");
    EXPECT_FALSE(flow.screen()->timerBar()->isRunning());
    ASSERT_TRUE(flow.tap("no"));
    flow.untilQuestionRuns();
    EXPECT_NE(flow.screen()->nowVO(), interrupted);
    EXPECT_EQ(flow.screen()->askedVOs().size(), 2u) << "the fresh question counts as asked";
    // The fresh question starts with its full time; the 4 s spent on the dropped one are not
    // carried over.
    EXPECT_EQ(flow.textOf("pointsCounter"), "100");

    // Drops the events sent so far, so a "GAME_END" found below comes from this quitting.
    flow.services.analytics().takeEvents();
    flow.tap("backButton");
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(100);
    EXPECT_EQ(flow.screen(), nullptr);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    bool ended = false;
    for (const auto& event : flow.services.analytics().takeEvents()) {
        ended |= event.name == "GAME_END";
    }
    EXPECT_TRUE(ended);
}

TEST(PlayLoop, EveryFifthQuestionAskedRightOrWrongIsFollowedByABonusStage) {
    GameFlow flow;
    flow.start("Addition");
    flow.answerRight();
    flow.timeOut();
    flow.answerRight();
    // The fourth question is dropped by declining to quit; the fresh fifth counts as asked.
    flow.tap("backButton");
    flow.tap("no");
    flow.untilQuestionRuns();
    // The fifth question is running but unanswered. The stage comes after its answer, not when it
    // is asked.
    EXPECT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    flow.typeAnswer();
    flow.advance(3000);
    ASSERT_NE(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_FALSE(flow.screen()->timerBar()->isRunning()) << "the game waits for the stage";
    EXPECT_EQ(flow.screen()->askedVOs().size(), 5u);
    // No one plays the stage here; it is left to run out, after which the sixth question is asked.
    flow.untilQuestionRuns();
    EXPECT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.screen()->askedVOs().size(), 6u);
    // Answers questions six to nine. The tenth is then left to run out, since a wrong answer must
    // bring the stage as well.
    for (int i = 0; i < 4; ++i) flow.answerRight();
    flow.advance(10050);
    flow.advance(3000);
    EXPECT_NE(GameLauncher::getInstance().bonusStage(), nullptr) << "after a wrong tenth too";
}

TEST(PlayLoop, QuittingInsideABonusStageEndsTheGame) {
    GameFlow flow;
    flow.start("Addition");
    for (int i = 0; i < 4; ++i) flow.answerRight();
    // The fifth answer is typed without waiting for another question, as the stage comes in
    // between; the 3.5 s lead into it.
    flow.typeAnswer();
    flow.advance(3500);
    ASSERT_NE(GameLauncher::getInstance().bonusStage(), nullptr);
    flow.sounds();
    ASSERT_TRUE(flow.tap("bonusBack"));
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(100);
    EXPECT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.screen(), nullptr);
    // The loop of the menu is back, so leaving from inside the stage ends its music along with the
    // game.
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
}

TEST(PlayLoop, ResumingTheAppReplacesATimedQuestion) {
    GameFlow flow;
    flow.start("Addition");
    flow.advance(3000);
    std::shared_ptr<GameBaseVO> interrupted = flow.screen()->nowVO();
    flow.game->root().pauseApp();
    // Twice the time of a question: had the clock gone on while paused, a life would be lost.
    flow.advance(20000);
    EXPECT_EQ(flow.screen()->lifeCount(), 3) << "paused time costs nothing";
    flow.game->root().resumeApp();
    // The interrupted question is not continued after the pause; another record takes its place.
    flow.untilQuestionRuns();
    EXPECT_NE(flow.screen()->nowVO(), interrupted);
}

}  // namespace
