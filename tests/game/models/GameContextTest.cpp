/*
 * Checks that the game's single instances belong to the current context: a nested context gets
 * fresh ones, and the outer ones come back unchanged when it ends. The tests nest or follow one
 * run with another and compare instance addresses and stored state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GameContext.h"
#include "GameServices.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"
#include "utils/AssetLoader.h"
#include "views/gameView/GameLauncher.h"

namespace {

TEST(GameContext, EachContextHasItsOwnSingleInstances) {
    GameServices first;
    UserDataModel& data = UserDataModel::getInstance();
    data.addCoins(250);
    // Only the address is kept, to compare with the inner run's launcher.
    GameLauncher* launcher = &GameLauncher::getInstance();
    EXPECT_EQ(&first.gameContext.userData(), &data);
    EXPECT_EQ(&engine::EngineContext::current(), &first.gameContext.engine())
        << "a game context brings its own engine context";
    {
        GameServices second;
        EXPECT_NE(&UserDataModel::getInstance(), &data);
        EXPECT_EQ(UserDataModel::getInstance().getCoins(), 1500) << "a fresh run starts afresh";
        EXPECT_NE(&GameLauncher::getInstance(), launcher);
    }
    EXPECT_EQ(&GameContext::current(), &first.gameContext);
    EXPECT_EQ(&UserDataModel::getInstance(), &data);
    // The fresh 1500 plus the 250 added before the inner run, which did not touch them.
    EXPECT_EQ(data.getCoins(), 1750);
}

TEST(GameContext, TodaysChallengeIsDrawnAgainForEachRun) {
    std::string drawnFirst;
    {
        GameServices run(utcMs(2024, 3, 7, 9), 1);
        // Copied out as text because the run and its challenge end with this block.
        drawnFirst = DailyChallenges::todaysChallenge()->getAsJSON();
    }
    GameServices later(utcMs(2024, 4, 9, 9), 1);
    EXPECT_NE(DailyChallenges::todaysChallenge()->getAsJSON(), drawnFirst)
        << "the earlier run's challenge, of another day and another store, is not kept";
}

TEST(GameContext, ASecondLoaderIsRefusedOnlyWithinTheSameContext) {
    GameContext context;
    AssetLoader& loader = AssetLoader::getInstance();
    // The context already holds a loader, so constructing another directly throws.
    EXPECT_THROW(AssetLoader(), std::logic_error);
    {
        GameContext inner;
        EXPECT_NE(&AssetLoader::getInstance(), &loader);
    }
    EXPECT_EQ(&AssetLoader::getInstance(), &loader);
}

}  // namespace
