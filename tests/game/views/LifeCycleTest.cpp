#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameContext.h"
#include "StartedGame.h"
#include "engine/animation/LocalClock.h"
#include "engine/ui/PopUpManager.h"
#include "utils/CustomTools.h"
#include "utils/ReloadableGame.h"
#include "utils/SoundManager.h"
#include "views/App.h"
#include "views/popups/QuitGameConfirmation.h"

namespace {

// A game screen whose question is being timed.
struct TimedGame : ReloadableGame {
    int freshQuestions = 0;
    void init() override { ++freshQuestions; }
};

class LifeCycleTest : public testing::Test {
protected:
    // The game has to be registered as the one in progress so that a resume reaches its init. The
    // looped sound gives the pause something to silence and the resume something to start again.
    void SetUp() override {
        CustomTools::setCurrentGameInprogress(&game);
        timeout = GameContext::current().clock().after(1000, [this] { fired = true; });
        SoundManager::getInstance().playSoundByIdInLoop("MenuLoop");
        started.host.advance(400);
    }
    // Taking the plays also empties the record, so a call whose result is ignored discards earlier
    // sounds and the next call reports only later ones.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> ids;
        for (const auto& play : started.services.sound().takePlays()) ids.push_back(play.id);
        return ids;
    }
    // Counts open pop-ups of whatever kind; in these tests the exit confirmation is the one that
    // opens.
    int confirmations() const { return engine::PopUpManager::popUpCount(); }

    StartedGame started;
    TimedGame game;
    engine::Handle timeout;
    bool fired = false;
};

TEST_F(LifeCycleTest, PauseHoldsEveryTimeoutUntilTheResumeAndThenAsksAFreshQuestion) {
    soundsPlayed();
    started.game->root().pauseApp();
    EXPECT_EQ(started.services.sound().playingCount(), 0u);
    started.host.advance(10000);
    EXPECT_FALSE(fired);
    EXPECT_EQ(game.freshQuestions, 0);
    started.game->root().resumeApp();
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"MenuLoop"}));
    EXPECT_EQ(game.freshQuestions, 1);
    // 400 ms ran before the pause, so 600 remain: 590 more must not fire the timeout and a further
    // 20, making 610, must. Had the paused 10000 ms counted, it would have fired at once.
    started.host.advance(590);
    EXPECT_FALSE(fired);
    started.host.advance(20);
    EXPECT_TRUE(fired);
}

TEST_F(LifeCycleTest, LosingFocusStopsTheDisplayLayerAndRegainingItResumes) {
    started.host.loseFocus();
    EXPECT_FALSE(started.host.app().isRunning());
    started.host.advance(5000);
    EXPECT_FALSE(fired);
    started.host.gainFocus();
    EXPECT_TRUE(started.host.app().isRunning());
    EXPECT_EQ(game.freshQuestions, 1);
    started.host.advance(610);
    EXPECT_TRUE(fired);
}

TEST_F(LifeCycleTest, BackKeyPausesAndAsksOnceAndResumeGoesOn) {
    soundsPlayed();
    EXPECT_FALSE(started.host.keyBack()) << "the device's own handling must be suppressed";
    EXPECT_EQ(confirmations(), 1);
    // A second press while the confirmation is open must not stack another one.
    EXPECT_FALSE(started.host.keyBack());
    EXPECT_EQ(confirmations(), 1);
    started.host.advance(5000);
    EXPECT_FALSE(fired);

    ASSERT_TRUE(started.host.tap(QuitGameConfirmation::RESUME));
    EXPECT_EQ(confirmations(), 0);
    EXPECT_FALSE(started.host.app().nativeStage().exitRequested());
    std::vector<std::string> sounds = soundsPlayed();
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is fixed: the button's own click comes before whatever the resume
    // starts.
    EXPECT_EQ(sounds.front(), "NextButton");
    EXPECT_EQ(game.freshQuestions, 1);
    started.host.advance(610);
    EXPECT_TRUE(fired);
}

TEST_F(LifeCycleTest, QuitAfterTheBackKeyEndsTheAppWithStatusZero) {
    started.host.keyBack();
    soundsPlayed();
    ASSERT_TRUE(started.host.tap(QuitGameConfirmation::QUIT));
    EXPECT_TRUE(started.host.app().nativeStage().exitRequested());
    EXPECT_EQ(started.host.app().nativeStage().exitStatus(), 0);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"BackButton"}));
}

// The confirmation covers the game: coming back to the app must not run the game behind it.
TEST_F(LifeCycleTest, FocusComingBackWhileTheExitConfirmationShowsKeepsTheGamePaused) {
    started.host.keyBack();
    started.host.loseFocus();
    started.host.gainFocus();
    // The display layer runs again while the game's timeout stays held, so the two pauses are
    // separate states.
    EXPECT_TRUE(started.host.app().isRunning());
    EXPECT_EQ(confirmations(), 1);
    started.host.advance(5000);
    EXPECT_FALSE(fired);
    EXPECT_EQ(game.freshQuestions, 0);

    ASSERT_TRUE(started.host.tap(QuitGameConfirmation::RESUME));
    EXPECT_EQ(game.freshQuestions, 1);
    started.host.advance(590);
    EXPECT_FALSE(fired);
    started.host.advance(20);
    EXPECT_TRUE(fired);
}

TEST_F(LifeCycleTest, QuitAppShowsOneConfirmationAtATime) {
    started.game->root().quitApp();
    started.game->root().quitApp();
    EXPECT_EQ(confirmations(), 1);
}

}  // namespace
