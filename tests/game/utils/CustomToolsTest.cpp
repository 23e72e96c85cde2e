#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameServices.h"
#include "engine/animation/LocalClock.h"
#include "utils/CustomTools.h"
#include "utils/ReloadableGame.h"

namespace {

// The app's clock and the game in progress, as the app's pause and resume use them.
class CustomToolsTest : public ::testing::Test {
protected:
    engine::LocalClock& appClock() { return GameContext::current().clock(); }
    // A timer on the app's clock that records when it ran.
    void timerLogging(const std::string& name, int ms) {
        timers.push_back(appClock().after(ms, [this, name] {
            fired.push_back(name + "@" + std::to_string(static_cast<int>(time.now())));
        }));
    }

    GameServices time;
    std::vector<std::string> fired;
    std::vector<engine::Handle> timers;
};

TEST_F(CustomToolsTest, TimersPausedTogetherKeepWhatRemainedOfTheirOwnWaits) {
    timerLogging("a", 300);
    time.advance(100);
    timerLogging("b", 100);
    time.advance(50);
    appClock().pause();
    time.advance(5000);
    EXPECT_TRUE(fired.empty());
    appClock().resume();
    time.advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"b@5200", "a@5300"}));
}

// Focus lost while the exit confirmation already paused everything must not shorten the wait,
// and a second resume must not lengthen it.
TEST_F(CustomToolsTest, RepeatedPauseOrResumeDoesNotChangeTheWait) {
    timerLogging("t", 1000);
    time.advance(400);
    appClock().pause();
    time.advance(300);
    appClock().pause();
    appClock().resume();
    time.advance(200);
    appClock().resume();
    time.advance(399);
    EXPECT_TRUE(fired.empty());
    time.advance(1);
    EXPECT_EQ(fired, std::vector<std::string>{"t@1300"});
}

// Due but not yet run when the app paused: nothing remains, so it runs at once on resume.
TEST_F(CustomToolsTest, TimerPausedPastItsDueTimeFiresAtOnceOnResume) {
    timerLogging("late", 100);
    time.clock.setNow(250);
    appClock().pause();
    time.advance(1000);
    EXPECT_TRUE(fired.empty());
    appClock().resume();
    time.advance(0);
    EXPECT_EQ(fired, std::vector<std::string>{"late@1250"});
}

// The screens empty their handle as the first step of the call, and a screen that goes away
// takes its pending call with it.
TEST_F(CustomToolsTest, AHandleLetGoInItsOwnCallOrBeforeItLeavesNothingBehind) {
    engine::Handle own;
    int calls = 0;
    own = appClock().after(10, [&] {
        own.reset();
        ++calls;
    });
    engine::Handle dropped = appClock().after(10, [&] { calls += 100; });
    dropped.reset();
    time.advance(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(appClock().pendingCount(), 0u);
    EXPECT_EQ(time.timers.pendingCount(), 0u);
}

// Counts the calls to init(), which is how a reload asks a screen for a new question.
class Game : public ReloadableGame {
public:
    void init() override { ++inits; }
    int inits = 0;
};

// A reload before a game is set, or after it is removed, does nothing; just the one in between
// counts.
TEST_F(CustomToolsTest, ReloadAsksTheGameInProgressForAFreshQuestion) {
    Game game;
    CustomTools::reloadCurrentGameInprogress();
    CustomTools::setCurrentGameInprogress(&game);
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(game.inits, 1);
    CustomTools::removeCurrentGameInprogress();
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(game.inits, 1);
}

TEST_F(CustomToolsTest, DestroyedGameScreenIsForgotten) {
    {
        Game game;
        CustomTools::setCurrentGameInprogress(&game);
    }
    EXPECT_EQ(CustomTools::currentGameInprogress(), nullptr);
    CustomTools::reloadCurrentGameInprogress();
}

TEST_F(CustomToolsTest, PauseAndResumeWithNothingOnTheClockDoNothing) {
    appClock().pause();
    appClock().resume();
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(time.timers.pendingCount(), 0u);
    EXPECT_EQ(appClock().pendingCount(), 0u);
}

}  // namespace
