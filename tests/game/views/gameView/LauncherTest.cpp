/*
 * Follows the launcher from the intro to the game, into a bonus stage and back home, checking at
 * each change which view exists, which music loops and which analytics events were sent. The
 * launcher is a single instance shared with the app, so the tests ask it directly for its views. A
 * view that has closed is expected as a null pointer. Looking for an event also takes those
 * waiting, so the order of these looks matters.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "utils/SoundManager.h"
#include "views/gameView/GameEndView.h"

namespace {

constexpr double kGameOverMs = 7000;  // "GameOver" plays to its end before the end screen

TEST(Launcher, TheLevelPickedOnTheIntroIsTheOneTheGameStartsAt) {
    GameFlow flow;
    // Playing level 3 unlocks it; going back to 1 makes the tap below a real change of level.
    flow.data().setPlayingLevel("Subtraction", "3");
    flow.data().setPlayingLevel("Subtraction", "1");
    flow.choose("Subtraction");
    ASSERT_TRUE(flow.tap("level_3"));
    EXPECT_EQ(flow.textOf("startingScoreText"), "starting score 2000");
    flow.play();
    ASSERT_NE(flow.screen(), nullptr);
    EXPECT_EQ(flow.data().getRoundScore("Subtraction"), 2000);
    EXPECT_EQ(flow.screen()->nowVO()->level(), "3");
    EXPECT_EQ(flow.textOf("levelIndicator"), "L3");
}

TEST(Launcher, TryingAgainAfterALevelUpStartsTheIntroAtTheNewLevel) {
    GameFlow flow;
    flow.data().setPlayingLevel("Addition", "2");
    flow.start("Addition");
    // Ten points short of the 2000 that unlock level 3, so one quick right answer passes it.
    flow.data().resetRoundScore("Addition", 1990);
    flow.answerRight();
    ASSERT_EQ(flow.data().getPlayingLevel("Addition"), "3");
    // This also takes the batteries away, so no offer covers the "try again" button.
    flow.loseAllLives();
    flow.advance(kGameOverMs);
    ASSERT_NE(flow.screen()->gameEndView(), nullptr);
    ASSERT_TRUE(flow.tap("tryAgain"));
    flow.advance(200);
    EXPECT_EQ(flow.screen(), nullptr);
    ASSERT_NE(GameLauncher::getInstance().introView(), nullptr);
    EXPECT_EQ(flow.textOf("levelText"), "level 3");
    // The score goes back to the starting score of level 3 instead of keeping the points won
    // beyond it.
    EXPECT_EQ(flow.data().getRoundScore("Addition"), 2000);
    EXPECT_TRUE(flow.sent("GAME_END"));
}

TEST(Launcher, LeavingTheIntroDuringTheCountdownNeverCreatesTheGame) {
    GameFlow flow;
    flow.choose("Addition");
    ASSERT_TRUE(flow.tap("playButton"));
    flow.advance(1500);
    ASSERT_TRUE(flow.tap("introBack"));
    flow.advance(50);
    ASSERT_TRUE(flow.tap("yes"));
    // Far longer than the rest of the countdown, so a timer left running would have created the
    // game by now.
    flow.advance(10000);
    EXPECT_EQ(GameLauncher::getInstance().introView(), nullptr);
    EXPECT_EQ(GameLauncher::getInstance().gameView(), nullptr);
    EXPECT_TRUE(flow.shows("homeScreen"));
    EXPECT_FALSE(SoundManager::getInstance().activeLoopId().has_value()) << "no music";
    EXPECT_FALSE(flow.sent("GAME_START"));
}

TEST(Launcher, QuittingInsideABonusStageEndsTheWholeGame) {
    GameFlow flow;
    int hookCalls = 0;
    // Launched directly instead of through choose(), because the test needs to pass in a hook and
    // count its calls.
    GameLauncher::getInstance().launchView("ADDITION_VIEW", &flow.game->root(),
                                           *AppModel::getInstance().getSubjectWithID("Addition"),
                                           {[&] { ++hookCalls; }});
    flow.advance(200);
    flow.play();
    for (int i = 0; i < 4; ++i) flow.answerRight();
    // The fifth answer is typed without answerRight(), which would wait for the next question and
    // so let the bonus stage run out.
    flow.typeAnswer();
    flow.advance(3500);
    ASSERT_NE(GameLauncher::getInstance().bonusStage(), nullptr);
    // Takes the events sent so far, so that the "GAME_END" found below can only come from
    // quitting.
    flow.sent("GAME_END");
    ASSERT_TRUE(flow.tap("bonusBack"));
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(100);
    EXPECT_TRUE(flow.sent("GAME_END"));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(GameLauncher::getInstance().gameView(), nullptr);
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
}

TEST(Launcher, TheGameScreenStaysHiddenUnderTheIntroUntilItHasLaunched) {
    GameFlow flow;
    flow.choose("Addition");
    ASSERT_TRUE(flow.tap("playButton"));
    // Steps of 5 ms catch the game just after it is created, which leaves room to look on both
    // sides of the 200 ms wait.
    for (int ms = 0; ms < 5000 && !GameLauncher::getInstance().gameView(); ms += 5) {
        flow.advance(5);
    }
    GameViewBase* game = GameLauncher::getInstance().gameView();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->visible());
    EXPECT_NE(GameLauncher::getInstance().introView(), nullptr);
    // At about 150 ms the game is still hidden; the next step reaches about 250 ms, when it shows
    // and the intro is gone.
    flow.advance(150);
    EXPECT_FALSE(game->visible()) << "the first question is sent 200 ms after set-up";
    flow.advance(100);
    EXPECT_TRUE(game->visible());
    EXPECT_EQ(GameLauncher::getInstance().introView(), nullptr);
    EXPECT_TRUE(flow.sent("GAME_START"));
    flow.advance(800);
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "GamePlayLoop");
}

TEST(Launcher, TodaysChallengeIsPlayedAsAGameOfItsSubject) {
    // The challenge has to be in the store before the app is created, as the fixture fills the
    // store first and then starts the game on it.
    GameFlow flow(GameFlow::challenge("Division", "row", 5, "coin", 100));
    flow.advance(500);
    // Drags the home screen to the left before button_8 is tapped.
    flow.host.drag({300, 400}, {40, 400}, 300);
    flow.advance(1000);
    ASSERT_TRUE(flow.tap("button_8"));
    flow.advance(500);
    ASSERT_TRUE(flow.tap("dcStart"));
    flow.advance(200);
    EXPECT_FALSE(flow.game->root().dailyChallengeView().isShown());
    ASSERT_NE(GameLauncher::getInstance().introView(), nullptr);
    EXPECT_EQ(GameLauncher::getInstance().introView()->gameId(), "Division");
    flow.play();
    ASSERT_NE(flow.screen(), nullptr);
    EXPECT_EQ(flow.screen()->viewId(), "Division");
}

}  // namespace
