/*
 * Checks how nested clocks pause, resume, order and drop their timers and animations, in virtual
 * time and without sleeping. The fixture's advance() drives one root timer queue and the `top`
 * clock; the fixture tests hang further clocks below `top`, so whatever those run is reached
 * through these two. Callbacks append to `fired`, whose content or size is then compared. Handles
 * are held in locals because releasing one cancels its timer. The last test uses a headless host
 * instead, to see which clock a display object picks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/VirtualClock.h"

using namespace engine;

namespace {

// Sums the steps it receives, which shows how much animation time a clock let through.
struct Counting : Animatable {
    double seconds = 0;
    void advanceTime(double step) override { seconds += step; }
};

// The main loop in miniature: timers fired at their exact due times, a frame every 100 ms.
class LocalClockTest : public ::testing::Test {
protected:
    // Moves on in frames of 100 ms, the last one cut short at the target: 250 ms gives frames at
    // 100, 200 and 250. The next due time is asked for anew after each run, since a callback may
    // add or cancel timers.
    void advance(double ms) {
        const double target = time.nowMs() + ms;
        while (time.nowMs() < target) {
            const double frameAt = std::min(time.nowMs() + 100, target);
            while (auto due = timers.nextDueMs()) {
                // A timer due exactly at the frame's time still runs here, ahead of that frame's
                // animation step.
                if (*due > frameAt) break;
                time.setNow(*due);
                timers.runDue(*due);
            }
            // Measured from the last frame, not from the current time, which the timers above may
            // already have moved.
            const double step = (frameAt - lastFrame) / 1000.0;
            time.setNow(frameAt);
            timers.runDue(frameAt);
            top.advanceTime(step);
            lastFrame = frameAt;
        }
    }

    // The order matters: `timers` is built on `time`, and `top` on both.
    VirtualClock time;
    Timers timers{time};
    double lastFrame = 0;
    LocalClock top{time, timers};
    std::vector<std::string> fired;
};

}  // namespace

TEST_F(LocalClockTest, APausedTimerGoesOnWithWhatRemainedOfItsWait) {
    Handle timer = top.after(1000, [this] { fired.push_back("timer"); });
    advance(400);
    top.pause();
    advance(10000);
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(top.nowMs(), 400);
    top.resume();
    // 400 of the 1000 ms had passed before the pause, so 600 remain; 599 must not be enough, and
    // the next one is.
    advance(599);
    EXPECT_TRUE(fired.empty());
    advance(1);
    EXPECT_EQ(fired, std::vector<std::string>{"timer"});
}

TEST_F(LocalClockTest, ATimerDueWhenPausedButNotYetRunFiresOnTheResume) {
    Handle timer = top.after(100, [this] { fired.push_back("timer"); });
    time.setNow(150);  // due, but the loop has not run it yet
    top.pause();
    advance(5000);
    EXPECT_TRUE(fired.empty());
    top.resume();
    // No time passes between the resume and this run, so an overdue timer must be due at once.
    timers.runDue(time.nowMs());
    EXPECT_EQ(fired, std::vector<std::string>{"timer"});
}

TEST_F(LocalClockTest, TimersOfNestedClocksFireInDueOrderWithTheirParentsTimers) {
    LocalClock screen{top};
    Handle a = screen.after(100, [this] { fired.push_back("screen 100"); });
    Handle b = timers.after(150, [this] { fired.push_back("top 150"); });
    Handle c = screen.after(200, [this] { fired.push_back("screen 200"); });
    Handle d = top.after(120, [this] { fired.push_back("clock 120"); });
    Handle e = screen.every(90, [this] { fired.push_back("screen every 90"); });
    advance(200);
    // The repeating timer comes at 90 and 180, its next turn at 270 being out of reach. The one
    // due at 200 falls on the very end of the advance and still counts.
    EXPECT_EQ(fired, (std::vector<std::string>{"screen every 90", "screen 100", "clock 120",
                                               "top 150", "screen every 90", "screen 200"}));
}

TEST_F(LocalClockTest, PausingAParentHoldsEveryClockUnderItAndItsOwnPauseStays) {
    LocalClock screen{top};
    LocalClock dialog{screen};
    auto onScreen = std::make_shared<Counting>();
    auto onDialog = std::make_shared<Counting>();
    Lifetime owner;
    Handle a = screen.juggler().add(onScreen, owner.token());
    Handle b = dialog.juggler().add(onDialog, owner.token());
    Handle ticks = dialog.every(100, [this] { fired.push_back("tick"); });
    advance(300);
    EXPECT_NEAR(onDialog->seconds, 0.3, 1e-9);
    EXPECT_EQ(fired.size(), 3u);

    top.pause();
    // With everything held, neither the clock nor the root queue may name a next moment to wake up
    // for.
    EXPECT_FALSE(top.secondsToNextChange());
    EXPECT_FALSE(timers.nextDueMs());
    advance(1000);
    EXPECT_NEAR(onScreen->seconds, 0.3, 1e-9);
    EXPECT_NEAR(onDialog->seconds, 0.3, 1e-9);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_DOUBLE_EQ(dialog.nowMs(), 300);
    // isRunning() takes the parents into account, while isPaused() tells only of the clock's own
    // pause.
    EXPECT_FALSE(dialog.isRunning());
    EXPECT_FALSE(dialog.isPaused());

    // Paused in its own right while `top` already holds it, so resuming `top` must free `screen`
    // alone.
    dialog.pause();
    top.resume();
    EXPECT_TRUE(screen.isRunning());
    EXPECT_FALSE(dialog.isRunning());
    advance(200);
    EXPECT_NEAR(onScreen->seconds, 0.5, 1e-9);
    EXPECT_NEAR(onDialog->seconds, 0.3, 1e-9);
    EXPECT_EQ(fired.size(), 3u);

    dialog.resume();
    EXPECT_TRUE(dialog.isRunning());
    advance(200);
    EXPECT_NEAR(onDialog->seconds, 0.5, 1e-9);
    // Two more ticks, at 400 and 500 of the dialog's own time. The dialog missed the 200 ms that
    // `screen` ran without it, hence 500 against 700 below.
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_DOUBLE_EQ(screen.nowMs(), 700);
    EXPECT_DOUBLE_EQ(dialog.nowMs(), 500);
}

TEST_F(LocalClockTest, ACancelledTimerLeavesNothingWaitingAbove) {
    LocalClock screen{top};
    Handle soon = screen.after(100, [this] { fired.push_back("soon"); });
    Handle later = screen.after(500, [this] { fired.push_back("later"); });
    // The wait of a nested clock shows up in the root queue, and must move to 500 and then vanish
    // as the handles are released.
    EXPECT_EQ(timers.nextDueMs(), 100);
    soon.reset();
    EXPECT_EQ(timers.nextDueMs(), 500);
    later.reset();
    EXPECT_FALSE(timers.nextDueMs());
    advance(1000);
    EXPECT_TRUE(fired.empty());
}

TEST_F(LocalClockTest, AClockDestroyedByItsOwnTimerTakesTheRestWithIt) {
    auto screen = std::make_unique<LocalClock>(top);
    // Destroys the clock from inside its own callback. The second timer is due at the same moment
    // and must not fire any more; both handles outlive the clock.
    Handle first = screen->after(100, [&] {
        fired.push_back("first");
        screen.reset();
    });
    Handle second = screen->after(100, [this] { fired.push_back("second"); });
    advance(300);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    EXPECT_FALSE(timers.nextDueMs());
}

TEST_F(LocalClockTest, AClockWhoseParentWentStandsStill) {
    auto parent = std::make_unique<LocalClock>(top);
    LocalClock child{*parent};
    Handle timer = child.after(100, [this] { fired.push_back("timer"); });
    parent.reset();
    advance(300);
    EXPECT_TRUE(fired.empty());
    // Pausing and resuming the orphaned clock must not put its timer back into the root queue.
    child.pause();
    child.resume();
    EXPECT_FALSE(timers.nextDueMs());
}

TEST(LocalClockOnStage, AnObjectRunsOnTheNearestClockUpItsParentsElseTheStages) {
    HeadlessHost host{200, 200};
    LocalClock screenClock{host.app().stageClock()};
    auto* screen = host.stage().addChild(std::make_unique<Sprite>());
    screen->setClock(&screenClock);
    auto* inScreen = screen->addChild(std::make_unique<Quad>(10, 10));
    auto* onStage = host.stage().addChild(std::make_unique<Quad>(10, 10));
    // Has no parent at all, and so falls back to the stage's clock.
    Quad offStage(10, 10);
    EXPECT_EQ(&inScreen->clock(), &screenClock);
    EXPECT_EQ(&onStage->clock(), &host.app().stageClock());
    EXPECT_EQ(&offStage.clock(), &host.app().stageClock());

    auto held = std::make_shared<Tween>(inScreen, 1.0);
    held->animate(Tween::Property::X, 100);
    auto running = std::make_shared<Tween>(onStage, 1.0);
    running->animate(Tween::Property::X, 100);
    Handle a = inScreen->clock().juggler().add(held, inScreen->lifeToken());
    Handle b = onStage->clock().juggler().add(running, onStage->lifeToken());
    // Only the tween under `screen` is held. After 500 ms the other is halfway to 100; after the
    // next 500 ms it has ended, and the held one has reached its own half.
    screenClock.pause();
    host.advance(500);
    EXPECT_FLOAT_EQ(inScreen->x(), 0);
    EXPECT_NEAR(onStage->x(), 50, 2);
    screenClock.resume();
    host.advance(500);
    EXPECT_NEAR(inScreen->x(), 50, 2);
    EXPECT_FLOAT_EQ(onStage->x(), 100);
}
