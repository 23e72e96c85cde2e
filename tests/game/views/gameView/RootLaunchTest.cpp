/*
 * Starts games from the home tiles and the daily challenge, and leaves one again, checking which
 * view GameLauncher holds at each step. Choosing a game brings up its intro view; the play button
 * and the countdown then replace that with the game view, which is gone after quitting is
 * confirmed.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "controls/CoinsDisplay.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppEvent.h"
#include "models/GameTable.h"
#include "views/HomeScreen.h"
#include "views/gameView/GameIntroView.h"

namespace {

// Asks the launcher afresh on each call, because the view changes as the game runs and is null
// when no game is on.
GameViewBase* gameScreen() { return GameLauncher::getInstance().gameView(); }

TEST(RootLaunch, EveryGameTileStartsItsGame) {
    for (const GameTable::Row* game : GameTable::ROWS) {
        // A new flow for each game, so none starts on top of the one before.
        GameFlow flow;
        flow.choose(game->subjectId);
        ASSERT_NE(GameLauncher::getInstance().introView(), nullptr) << game->subjectId;
        EXPECT_EQ(GameLauncher::getInstance().introView()->gameId(), game->subjectId);
        flow.tap("playButton");
        flow.advance(GameFlow::COUNTDOWN_MS + 500);
        ASSERT_NE(gameScreen(), nullptr) << game->subjectId;
        EXPECT_EQ(gameScreen()->viewId(), game->subjectId);
        EXPECT_TRUE(gameScreen()->visible()) << game->subjectId;
        EXPECT_EQ(GameLauncher::getInstance().introView(), nullptr) << game->subjectId;
    }
}

TEST(RootLaunch, TheDailyChallengeStartsAGameOfItsSubject) {
    GameFlow flow(GameFlow::challenge("Division", "row", 5, "coin", 100));
    flow.game->root().homeScreen()->dispatchEventWith(AppEvent::DAILY_CHALLENGE_CLICK);
    flow.advance(500);
    ASSERT_TRUE(flow.tap("dcStart"));
    flow.advance(200);
    ASSERT_NE(GameLauncher::getInstance().introView(), nullptr);
    EXPECT_EQ(GameLauncher::getInstance().introView()->gameId(), "Division");
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0) << "the challenge pop-up is gone";
}

TEST(RootLaunch, TheHomeCoinsCountUpToWhatAGameEarned) {
    GameFlow flow;
    flow.start("Addition");
    flow.data().addCoins(200);
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(3000);
    EXPECT_EQ(gameScreen(), nullptr);
    // The cast gives null both when nothing is found and when the type is wrong, so one ASSERT
    // covers both.
    auto* coins = dynamic_cast<CoinsDisplay*>(flow.host.find("coinsDisplay"));
    ASSERT_NE(coins, nullptr);
    // 1500 coins at the start and 200 added during the game.
    EXPECT_EQ(coins->text(), "1,700");
}

}  // namespace
