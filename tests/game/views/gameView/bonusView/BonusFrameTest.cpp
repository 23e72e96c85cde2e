// The bonus stage's frame: its time by level, the reward panel and the stage's end, quitting and
// declining, the hour-glass, the wrong move, and a new puzzle when the app comes back.
#include <gtest/gtest.h>

#include "BonusStageScene.h"
#include "GameContext.h"
#include "controls/TimerBar.h"
#include "engine/animation/LocalClock.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "events/AppViewEvents.h"
#include "models/UserDataModel.h"
#include "utils/CustomTools.h"
#include "views/gameView/bonusView/BaseBonusGame.h"
#include "views/gameView/bonusView/BonusGames.h"
#include "views/gameView/bonusView/BonusPiece.h"

namespace {

using Puzzle = BonusStageScene::Puzzle;

struct LevelTime {
    int level;
    double seconds;
};

class BonusTimeByLevel : public testing::TestWithParam<LevelTime> {};

TEST_P(BonusTimeByLevel, IsTenSecondsTimesTheLevelsFactor) {
    EXPECT_EQ(BaseBonusGame::timeForLevel(GetParam().level), GetParam().seconds);
}

// Levels 0 and 7 lie outside the table of 1 to 6 and get the full 10 seconds.
INSTANTIATE_TEST_SUITE_P(Levels, BonusTimeByLevel,
                         testing::Values(LevelTime{1, 10}, LevelTime{2, 8}, LevelTime{3, 7},
                                         LevelTime{4, 6}, LevelTime{5, 5}, LevelTime{6, 4},
                                         LevelTime{0, 10}, LevelTime{7, 10}));

// The seconds must agree with the level's entry in the table above, for instance level 3 with 7.
struct TimedStage {
    Puzzle puzzle;
    int level;
    double seconds;
};

class BonusTimeOut : public testing::TestWithParam<TimedStage> {};

// The stage's time runs out at its level's time: nothing is paid, the reward panel still comes
// and the stage ends 800 ms after it.
TEST_P(BonusTimeOut, PaysNothingAndEndsAfterThePanel) {
    BonusStageScene scene;
    scene.play(GetParam().puzzle, GetParam().level);
    const double timed = GetParam().seconds * 1000;
    // Returns the milliseconds that passed before the panel came, to be held against the level's
    // time.
    const double panelAfter = scene.advanceUntil([&] { return scene.countNamed("rewardPanel"); });
    EXPECT_NEAR(panelAfter, timed, 40);
    EXPECT_EQ(scene.countNamed("piece_0"), 0);
    EXPECT_EQ(scene.coins(), 1500);
    // The starting balance is shown without a comma. The comma comes only when the count moves,
    // and here nothing was paid, so the text stays as it is.
    EXPECT_EQ(scene.textOf("rewardCount"), "1500");
    // Stops 20 ms short of the hold, where no end may have been sent; the 30 ms after it pass the
    // hold by 10.
    scene.advance(BaseBonusGame::END_HOLD_MS - 20);
    EXPECT_TRUE(scene.takeEnds().empty());
    scene.advance(30);
    EXPECT_EQ(scene.takeEnds(), std::vector<std::string>{"BONUS_GAME_VIEW_END"});
    EXPECT_EQ(scene.stage(), nullptr);
    EXPECT_EQ(scene.coins(), 1500);
}

INSTANTIATE_TEST_SUITE_P(Levels, BonusTimeOut,
                         testing::Values(TimedStage{Puzzle::ShapeMatch, 3, 7},
                                         TimedStage{Puzzle::NumberOrder, 6, 4},
                                         TimedStage{Puzzle::NumberOrder, 1, 10}));

TEST(BonusGames, PlaysTheBonusCueAndStartsThePuzzle200MsLater) {
    BonusStageScene scene;
    // Settles the random choice of puzzle, so that the name checked below is certain.
    scene.random.queuePick(1, 2);
    scene.container->playBonusStage(2);
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BonusStage"});
    ASSERT_NE(scene.stage(), nullptr);
    EXPECT_EQ(scene.stage()->puzzleName(), "numberOrder");
    EXPECT_EQ(scene.stage()->time(), 8);
    // Looks at 150 ms and again at 250 ms, on either side of the 200 ms start. The timer must not
    // run before the pieces are there, or the player would lose time.
    scene.advance(150);
    EXPECT_EQ(scene.countNamed("piece_0"), 0);
    EXPECT_FALSE(scene.stage()->timerBar()->isRunning());
    scene.advance(100);
    EXPECT_EQ(scene.countNamed("piece_0"), 1);
    EXPECT_TRUE(scene.stage()->timerBar()->isRunning());
    // The running stage is registered here so that coming back to the app can start its puzzle
    // over.
    EXPECT_EQ(CustomTools::currentGameInprogress(), scene.stage());
}

TEST(BonusBanner, TheCoinSitsLevelWithItsWords) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    // Compares vertical middles, since the coin and the words may differ in height.
    const auto middle = [&](const char* name) {
        const engine::Rect bounds = scene.boundsOf(name);
        return bounds.y + bounds.height / 2;
    };
    EXPECT_NEAR(middle("bonusCoin"), middle("bonusAmount"), 0.5f);
    EXPECT_NEAR(middle("bonusWord"), middle("bonusAmount"), 0.5f);
}

// Solving pays exactly 10 coins; the panel counts from the balance the stage started with up to
// the new one, and the stage ends 800 ms after the count.
TEST(BonusReward, CountsUpByTenThenEnds) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    // Shape match has four pieces; placing the last one pays at once, before any further time
    // passes.
    for (int i = 0; i < 4; ++i) scene.placePiece(i);
    EXPECT_EQ(scene.coins(), 1510);
    ASSERT_EQ(scene.countNamed("rewardPanel"), 1);
    EXPECT_EQ(scene.textOf("rewardCount"), "1500");
    EXPECT_FALSE(scene.stage()->timerBar()->isRunning());
    // The count takes about a second: halfway through it shows 5 of the 10 coins, and at 1050 ms
    // it is complete while the hold has only just begun.
    scene.advance(500);
    EXPECT_EQ(scene.textOf("rewardCount"), "1,505");
    scene.advance(550);
    EXPECT_EQ(scene.textOf("rewardCount"), "1,510");
    EXPECT_TRUE(scene.takeEnds().empty());
    scene.advance(BaseBonusGame::END_HOLD_MS);
    EXPECT_EQ(scene.takeEnds(), std::vector<std::string>{"BONUS_GAME_VIEW_END"});
    EXPECT_EQ(scene.coins(), 1510);
    // The coins must be in the player document itself, as that is what is stored.
    EXPECT_EQ(UserDataModel::getInstance().document()["gameData"]["coins"], 1510);
}

TEST(BonusQuit, YesEndsTheWholeGame) {
    BonusStageScene scene;
    scene.play(Puzzle::NumberOrder);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("bonusBack"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BackButton"});
    EXPECT_FALSE(scene.stage()->timerBar()->isRunning());
    EXPECT_EQ(scene.textOf("alertMessage"), "Are you sure you want to end the game?");
    // Twice the longest stage time passes with the question open; the stage must neither time out
    // nor end.
    scene.advance(20000);
    EXPECT_TRUE(scene.takeEnds().empty());
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"NextButton"});
    // This is the end of the whole game, not BONUS_GAME_VIEW_END, which would lead back to the
    // next question.
    EXPECT_EQ(scene.takeEnds(), std::vector<std::string>{"GAME_VIEW_END"});
    scene.advance(20);
    EXPECT_EQ(scene.stage(), nullptr);
    EXPECT_EQ(scene.countNamed("alertView"), 0);
    EXPECT_EQ(scene.countNamed("bonusStage"), 0);
    // The registration has to go with the stage, or a later reload would reach a stage that no
    // longer exists.
    EXPECT_EQ(CustomTools::currentGameInprogress(), nullptr);
}

TEST(BonusQuit, NoGivesANewPuzzleWithAFullTimer) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    int launches = 0;
    // Attached after play(), so the first puzzle's launch is not counted and any launch seen here
    // is a new puzzle.
    engine::Handle launched = scene.stage()->addEventListener(AppViewEvents::GAME_VIEW_LAUNCHED,
                                                              [&](engine::Event&) { ++launches; });
    // About 40 % is left after 6 of the 10 seconds, so a full bar later can only come from a
    // refill.
    scene.advance(6000);
    EXPECT_LT(scene.stage()->timerBar()->fill(), 0.5f);
    ASSERT_TRUE(scene.tap("bonusBack"));
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("no"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BackButton"});
    EXPECT_EQ(scene.countNamed("alertView"), 0);
    // The new puzzle waits the same 200 ms as the first: nothing at 150 ms, launched by 220 ms.
    scene.advance(150);
    EXPECT_EQ(launches, 0);
    scene.advance(70);
    EXPECT_EQ(launches, 1);
    EXPECT_GT(scene.stage()->timerBar()->fill(), 0.99f);
    EXPECT_TRUE(scene.stage()->timerBar()->isRunning());
    // The new puzzle has the stage's whole time again.
    scene.advance(9800);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
    scene.advance(300);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
}

TEST(BonusHourGlass, RefillsTheTimer) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    // Half the time is used up first. Without the refill the 9800 ms below would run well past the
    // 10 s limit and bring the panel.
    scene.advance(5000);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("hourglass"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"Topup"});
    EXPECT_EQ(scene.bonusCount(UserDataModel::BONUS_HOUR_GLASS), 2);
    EXPECT_EQ(scene.textOf("hourglassCount"), "2");
    EXPECT_GT(scene.stage()->timerBar()->fill(), 0.99f);
    EXPECT_EQ(scene.stage()->timerBar()->barColor(), TimerBar::GREEN);
    scene.advance(9800);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
    scene.advance(300);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
}

TEST(BonusHourGlass, DoesNothingWithNoneLeft) {
    BonusStageScene scene;
    // Takes all three starting hour-glasses before the stage is built, so its label opens at 0.
    for (int i = 0; i < 3; ++i) UserDataModel::getInstance().removeABonus("hourGlasses");
    scene.play(Puzzle::NumberOrder);
    EXPECT_EQ(scene.textOf("hourglassCount"), "0");
    scene.advance(5000);
    const float fill = scene.stage()->timerBar()->fill();
    scene.takeSounds();
    // The button still accepts the tap with none left; only the effect is missing. No time passes
    // between the two readings of the bar, so they can be compared exactly.
    ASSERT_TRUE(scene.tap("hourglass"));
    EXPECT_TRUE(scene.takeSounds().empty());
    EXPECT_EQ(scene.stage()->timerBar()->fill(), fill);
    EXPECT_EQ(scene.bonusCount(UserDataModel::BONUS_HOUR_GLASS), 0);
    // 5000 + 5100 ms is just over the 10 s, so the panel shows that the tap gave no extra time.
    scene.advance(5100);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
}

struct ColourAt {
    double secondsGone;
    std::uint32_t color;
};

class BonusTimerColour : public testing::TestWithParam<ColourAt> {};

// Over 10 s: green while more than 70 % is left, amber from 70 % down to 26 %, red from 25 %.
TEST_P(BonusTimerColour, FollowsTheShareOfTimeLeft) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    // Stops 20 ms before the named second: 2.9 gives 2880 ms with about 71 % left, still green,
    // and 3.1 gives 3080 ms with about 69 %, amber. 7.3 leaves about 27 %, amber, and 7.6 about 24
    // %, red.
    scene.advance(GetParam().secondsGone * 1000 - 20);
    EXPECT_EQ(scene.stage()->timerBar()->barColor(), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Shares, BonusTimerColour,
                         testing::Values(ColourAt{2.9, TimerBar::GREEN},
                                         ColourAt{3.1, TimerBar::AMBER},
                                         ColourAt{7.3, TimerBar::AMBER},
                                         ColourAt{7.6, TimerBar::RED}));

TEST(BonusWrongMove, GreysTheBackgroundFor500MsFromTheLastOne) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    const auto background = [&] { return scene.stage()->getChildByName("bonusBackground"); };
    auto colour = [&] { return static_cast<engine::Quad*>(background())->color(); };
    // A point on no outline, so each drop there is a wrong move.
    const engine::Point nowhere{30, 150};
    scene.dragPiece(0, nowhere);
    EXPECT_EQ(colour(), BaseBonusGame::WRONG_MOVE_COLOR);
    scene.advance(300);
    scene.dragPiece(1, nowhere);
    // At least 600 ms after the first wrong move but only 300 after the second: the colour must
    // still be grey, so the second move has to restart the 500 ms. The next 250 ms take it past
    // the end.
    scene.advance(300);
    EXPECT_EQ(colour(), BaseBonusGame::WRONG_MOVE_COLOR);
    scene.advance(250);
    EXPECT_EQ(colour(), scene.stage()->color());
}

// Coming back to the app while a puzzle is timed gives a new puzzle; once the reward shows,
// nothing starts over.
TEST(BonusResume, StartsANewPuzzleOnlyWhileOneIsTimed) {
    BonusStageScene scene;
    scene.play(Puzzle::NumberOrder);
    int launches = 0;
    engine::Handle launched = scene.stage()->addEventListener(AppViewEvents::GAME_VIEW_LAUNCHED,
                                                              [&](engine::Event&) { ++launches; });
    scene.advance(4000);
    // With the game's clock paused, 30 s may pass without using up the puzzle's time.
    GameContext::current().clock().pause();
    scene.advance(30000);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
    GameContext::current().clock().resume();
    // The new puzzle is launched within this call, without the 200 ms wait that follows the
    // alert's No.
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(launches, 1);
    EXPECT_GT(scene.stage()->timerBar()->fill(), 0.99f);

    scene.advance(10100);
    ASSERT_EQ(scene.countNamed("rewardPanel"), 1);
    // The stage is still there with its panel, but its puzzle is over, so the launch count stays
    // at 1 and no pieces come back.
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(scene.countNamed("piece_0"), 0);
}

}  // namespace
