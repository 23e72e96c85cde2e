#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameServices.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Sprite.h"
#include "utils/CustomTools.h"
#include "utils/PausableProgressBar.h"
#include "utils/PausableScoreCounter.h"
#include "utils/ReloadableGame.h"

namespace {

class CustomToolsTest : public ::testing::Test {
protected:
    // Registers a timeout that, as every user does, removes itself first and records when it ran.
    std::shared_ptr<TimeoutTimer> timeoutLogging(const std::string& name, int ms) {
        auto slot = std::make_shared<std::shared_ptr<TimeoutTimer>>();
        *slot = CustomTools::setTimeoutObj(
            {owner.token(),
             [this, name, slot] {
                 CustomTools::removeTimeout(*slot);
                 fired.push_back(name + "@" + std::to_string(static_cast<int>(time.now())));
             }},
            ms);
        kept.push_back(slot);
        return *slot;
    }

    GameServices time;
    engine::Lifetime owner;
    std::vector<std::string> fired;
    std::vector<std::shared_ptr<std::shared_ptr<TimeoutTimer>>> kept;
};

TEST_F(CustomToolsTest, PausedTimeoutFiresWithWhatRemainedAfterTheResume) {
    timeoutLogging("t", 1000);
    time.advance(400);
    CustomTools::pauseAllTimeout();
    time.advance(10000);
    EXPECT_TRUE(fired.empty());
    CustomTools::resumeAllTimeout();
    time.advance(599);
    EXPECT_TRUE(fired.empty());
    time.advance(1);
    EXPECT_EQ(fired, std::vector<std::string>{"t@11000"});
    EXPECT_EQ(CustomTools::timeoutCount(), 0u);
}

TEST_F(CustomToolsTest, TimeoutsPausedTogetherKeepTheirOwnRemainders) {
    timeoutLogging("a", 300);
    time.advance(100);
    timeoutLogging("b", 100);
    time.advance(50);
    CustomTools::pauseAllTimeout();
    time.advance(5000);
    CustomTools::resumeAllTimeout();
    time.advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"b@5200", "a@5300"}));
}

// Due but not yet run when the app paused: nothing remains, so it runs at once on resume.
TEST_F(CustomToolsTest, TimeoutPausedPastItsDueTimeFiresAtOnceOnResume) {
    timeoutLogging("late", 100);
    time.clock.setNow(250);
    CustomTools::pauseAllTimeout();
    EXPECT_LE(kept.front()->get()->remaining(), 0);
    time.advance(1000);
    EXPECT_TRUE(fired.empty());
    CustomTools::resumeAllTimeout();
    time.advance(0);
    EXPECT_EQ(fired, std::vector<std::string>{"late@1250"});
}

// Focus lost while the exit confirmation already paused everything must not shorten the wait,
// and a second resume must not lengthen it.
TEST_F(CustomToolsTest, RepeatedPauseOrResumeDoesNotChangeTheWait) {
    timeoutLogging("t", 1000);
    time.advance(400);
    CustomTools::pauseAllTimeout();
    time.advance(300);
    CustomTools::pauseAllTimeout();
    CustomTools::resumeAllTimeout();
    time.advance(200);
    CustomTools::resumeAllTimeout();
    time.advance(399);
    EXPECT_TRUE(fired.empty());
    time.advance(1);
    EXPECT_EQ(fired, std::vector<std::string>{"t@1300"});
}

TEST_F(CustomToolsTest, RegistryKeepsAFiredTimeoutUntilItsUserRemovesIt) {
    int calls = 0;
    auto timeout = CustomTools::setTimeoutObj({owner.token(), [&] { ++calls; }}, 100);
    time.advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CustomTools::timeoutCount(), 1u);
    // A later pause and resume of the app does not run it a second time.
    CustomTools::pauseAllTimeout();
    CustomTools::resumeAllTimeout();
    time.advance(1000);
    EXPECT_EQ(calls, 1);
    CustomTools::removeTimeout(timeout);
    EXPECT_EQ(CustomTools::timeoutCount(), 0u);
}

TEST_F(CustomToolsTest, RemovingCancelsOnlyRegisteredTimeouts) {
    int registered = 0;
    int outside = 0;
    auto timeout = CustomTools::setTimeoutObj({owner.token(), [&] { ++registered; }}, 100);
    TimeoutTimer own({owner.token(), [&] { ++outside; }}, 100);
    own.resume();
    auto stranger = std::shared_ptr<TimeoutTimer>(&own, [](TimeoutTimer*) {});

    CustomTools::removeTimeout(timeout);
    CustomTools::removeTimeout(stranger);
    CustomTools::removeTimeout(nullptr);
    time.advance(200);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(outside, 1);
}

// The caller owns its timeout: a screen that goes away takes its pending call with it.
TEST_F(CustomToolsTest, DroppingTheTimeoutCancelsItsCall) {
    int calls = 0;
    auto timeout = CustomTools::setTimeoutObj({owner.token(), [&] { ++calls; }}, 100);
    EXPECT_EQ(CustomTools::timeoutCount(), 1u);
    timeout.reset();
    EXPECT_EQ(CustomTools::timeoutCount(), 0u);
    CustomTools::pauseAllTimeout();
    CustomTools::resumeAllTimeout();
    time.advance(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(CustomToolsTest, TimeoutMayDropItselfFromItsOwnCallback) {
    std::shared_ptr<TimeoutTimer> timeout;
    int calls = 0;
    timeout = CustomTools::setTimeoutObj({owner.token(),
                                          [&] {
                                              CustomTools::removeTimeout(timeout);
                                              timeout.reset();
                                              ++calls;
                                          }},
                                         10);
    time.advance(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timeout, nullptr);
}

TEST_F(CustomToolsTest, TweensStandStillWhilePaused) {
    engine::Juggler juggler;
    engine::Sprite target;
    auto tween = std::make_shared<engine::Tween>(&target, 1.0);
    tween->animate(engine::Tween::Property::X, 100);
    engine::Handle running = juggler.add(tween, target.lifeToken());
    CustomTools::setTweenObject(tween);
    CustomTools::setTweenObject(tween);

    juggler.advanceTime(0.25);
    CustomTools::pauseAllTweenObj();
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(target.x(), 25);
    // Removal takes out one of the two entries; the other still resumes it.
    CustomTools::removeTweenObject(tween);
    EXPECT_EQ(CustomTools::tweenCount(), 1u);
    CustomTools::resumeAllTweenObj();
    EXPECT_FALSE(tween->paused());
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(target.x(), 50);
}

TEST_F(CustomToolsTest, TweenLetGoByItsOwnersIsSkipped) {
    engine::Sprite target;
    auto tween = std::make_shared<engine::Tween>(&target, 1.0);
    CustomTools::setTweenObject(tween);
    tween.reset();
    CustomTools::pauseAllTweenObj();
    CustomTools::resumeAllTweenObj();
    EXPECT_EQ(CustomTools::tweenCount(), 0u);
}

class Bar : public PausableProgressBar {
public:
    explicit Bar(std::vector<std::string>& log) : log_(log) {}
    void pause() override { log_.push_back("pause"); }
    void resume() override { log_.push_back("resume"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(CustomToolsTest, ProgressBarsAreCalledPerEntryAndRemovedOneEntryAtATime) {
    std::vector<std::string> log;
    Bar bar(log);
    CustomTools::setProgressbarObject(&bar);
    CustomTools::setProgressbarObject(&bar);
    CustomTools::pauseAllProgressbarObject();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pause"}));
    CustomTools::removeProgressbarObject(&bar);
    CustomTools::resumeAllProgressbarObject();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pause", "resume"}));
}

TEST_F(CustomToolsTest, DestroyedControlsLeaveTheRegistry) {
    std::vector<std::string> log;
    {
        Bar bar(log);
        CustomTools::setProgressbarObject(&bar);
        CustomTools::setProgressbarObject(&bar);
    }
    EXPECT_EQ(CustomTools::progressbarCount(), 0u);
    CustomTools::pauseAllProgressbarObject();
    EXPECT_TRUE(log.empty());
}

class Counter : public PausableScoreCounter {
public:
    void pauseSequence() override { ++pauses; }
    void resumeSequence() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

TEST_F(CustomToolsTest, ScoreCounterIsClearedWhateverTheArgument) {
    Counter counter;
    Counter other;
    CustomTools::setGameScoreCounter(&counter);
    CustomTools::pauseGameScoreCounter();
    CustomTools::resumeGameScoreCounter();
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_EQ(counter.resumes, 1);
    CustomTools::removeGameScoreCounter(&other);
    EXPECT_EQ(CustomTools::gameScoreCounter(), nullptr);
    CustomTools::pauseGameScoreCounter();
    EXPECT_EQ(counter.pauses, 1);
}

class Game : public ReloadableGame {
public:
    void init() override { ++inits; }
    int inits = 0;
};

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
        Game mixed;
        CustomTools::setCurrentGameInprogress(&mixed);
        CustomTools::currentMixedBagViewInstance() = &mixed;
    }
    EXPECT_EQ(CustomTools::currentGameInprogress(), nullptr);
    EXPECT_EQ(CustomTools::currentMixedBagViewInstance(), nullptr);
    CustomTools::reloadCurrentGameInprogress();
}

TEST_F(CustomToolsTest, ResumeWithNothingRegisteredDoesNothing) {
    CustomTools::resumeAllTimeout();
    CustomTools::resumeAllTweenObj();
    CustomTools::resumeAllProgressbarObject();
    CustomTools::resumeGameScoreCounter();
    CustomTools::reloadCurrentGameInprogress();
    EXPECT_EQ(time.timers.pendingCount(), 0u);
    EXPECT_EQ(CustomTools::timeoutCount(), 0u);
}

}  // namespace
