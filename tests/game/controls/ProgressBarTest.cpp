/*
 * Runs a progress bar on simulated time and checks its width, its colour and its "complete" event
 * through full, paused, stopped and restarted runs. The fixture puts one initialised bar on the
 * stage and counts its completions; each test starts the bar, advances the scene and reads the bar
 * back.
 */
#include <gtest/gtest.h>

#include "GameScene.h"
#include "controls/ProgressBar.h"
#include "engine/animation/LocalClock.h"

namespace {

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = scene.stage().addChild(std::make_unique<ProgressBar>());
        bar->initialise(200, 20, 4);
        completions = bar->addEventListener("complete", [this](engine::Event&) { ++completed; });
    }

    GameScene scene;
    ProgressBar* bar = nullptr;
    int completed = 0;
    engine::Handle completions;
};

TEST_F(ProgressBarTest, FiveSecondRunCompletesOnceAtItsEnd) {
    bar->start(5);
    scene.advance(4900);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(bar->barWidth(), 0);
    // Brings the run to 5100 ms, just past its end; a finished bar has no width and reads white.
    scene.advance(200);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(bar->barWidth(), 0);
    EXPECT_EQ(bar->barColor(), 0xFFFFFFu);
    scene.advance(10000);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressBarTest, StandsStillWhileItsClockIsPaused) {
    engine::LocalClock offer{scene.host.app().stageClock()};
    bar->setClock(&offer);
    bar->start(5);
    scene.advance(2000);
    offer.pause();
    float heldWidth = bar->barWidth();
    scene.advance(30000);
    EXPECT_FLOAT_EQ(bar->barWidth(), heldWidth);
    EXPECT_EQ(completed, 0);
    offer.resume();
    // The pause does not count: 2000 + 2900 = 4900 ms have run, still short of five seconds.
    scene.advance(2900);
    EXPECT_EQ(completed, 0);
    scene.advance(200);
    EXPECT_EQ(completed, 1);
    bar->setClock(nullptr);
}

TEST_F(ProgressBarTest, ColourFollowsTheShareOfTheFullWidthLeft) {
    struct Moment {
        double atMs;
        std::uint32_t color;
    };
    // Inner bar 196 of 200 wide over 10 s: 66% of 200 is passed after about 3.27 s, 33% after
    // about 6.63 s.
    const Moment moments[] = {
        {3000, 0x00CC33}, {3500, 0xFF9900}, {6500, 0xFF9900}, {6800, 0xFF0000}, {9900, 0xFF0000}};
    // Width shrinks evenly, so at 3000 ms it is 196 * 0.7 = 137.2, or 68.6% of 200, and at 3500 ms
    // 127.4, or 63.7%.
    bar->start(10);
    double now = 0;
    for (const Moment& m : moments) {
        scene.advance(m.atMs - now);
        now = m.atMs;
        EXPECT_EQ(bar->barColor(), m.color) << "at " << m.atMs << " ms";
    }
}

TEST_F(ProgressBarTest, StopRefillsAndCancelsTheRun) {
    bar->start(5);
    scene.advance(4000);
    bar->stop();
    // Full inner width: the 200 given to initialise less its last argument, 4.
    EXPECT_FLOAT_EQ(bar->barWidth(), 196);
    EXPECT_EQ(bar->barColor(), 0x00CC33u);
    scene.advance(10000);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(bar->barWidth(), 196);
}

TEST_F(ProgressBarTest, RestartedFromItsOwnCompleteRunsAgainInFull) {
    engine::Handle again = bar->addEventListener("complete", [this](engine::Event&) {
        // The fixture's listener has already counted this completion, so the guard restarts the
        // bar once; without it every run would start another.
        if (completed == 1) bar->start(1);
    });
    bar->start(1);
    scene.advance(1100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bar->barColor(), 0x00CC33u);
    // About 100 ms into the second run the width is near 196 * 0.9 = 176.
    EXPECT_GT(bar->barWidth(), 150);
    scene.advance(1000);
    EXPECT_EQ(completed, 2);
}

TEST_F(ProgressBarTest, CustomColoursApplyFromInitialise) {
    bar->setStartColor(0xFFFFFF);
    bar->setMiddleColor(0xFFFFFF);
    bar->setEndColor(0xFFFFFF);
    bar->setInnerColor(0x123456);
    bar->initialise(100, 10, 2);
    bar->start(1);
    // With a fifth of the time left the end colour applies, so this reads the value given to
    // setEndColor.
    scene.advance(800);
    EXPECT_EQ(bar->barColor(), 0xFFFFFFu);
}

}  // namespace
