/*
 * Counts the frames drawn while virtual time passes, to check that the screen is redrawn when the
 * picture changes and left alone otherwise. The fixture draws on a counting renderer and lets the
 * first frame through in its constructor, so the tests start from a still screen. The last tests
 * instead ask the application when it will next change by itself, and set the clock by hand to
 * imitate a window that slept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/backends/headless/CountingRenderer.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"

using namespace engine;

namespace {
// A still scene of two quads, one of them hidden, drawn on the counting renderer as the window
// would draw it.
struct StillFixture : ::testing::Test {
    HeadlessHost host{200, 200};
    CountingRenderer counter;
    Quad* shown = host.stage().addChild(std::make_unique<Quad>(10, 10, 0xff0000));
    Quad* hidden = host.stage().addChild(std::make_unique<Quad>(10, 10, 0x00ff00));
    std::vector<Handle> handles;

    StillFixture() {
        hidden->setVisible(false);
        host.drawFramesOn(&counter);
        host.advance(100);
    }
    // Frames drawn over `ms` of virtual time.
    int framesOver(double ms) {
        // The renderer's count runs on from the start, so the difference leaves out frames drawn
        // earlier.
        int before = counter.frames();
        host.advance(ms);
        return counter.frames() - before;
    }
    Handle add(std::shared_ptr<Animatable> animation, const DisplayObject& owner) {
        return host.app().juggler().add(std::move(animation), owner.lifeToken());
    }
};
}  // namespace

TEST_F(StillFixture, AStillScreenDrawsNothingAndAChangeDrawsOneFrame) {
    EXPECT_EQ(counter.frames(), 1);
    EXPECT_EQ(framesOver(10'000), 0);
    struct Case {
        std::string change;
        std::function<void()> apply;
        int frames;
    };
    // The rows run in order on one scene and lean on each other: the removed child at index 2 is
    // the one added just before, after the two fixture quads, and setting x to 5 changes nothing
    // only because the first row already did it.
    const std::vector<Case> cases = {
        {"moved", [&] { shown->setX(5); }, 1},
        {"faded", [&] { shown->setAlpha(0.5f); }, 1},
        {"recoloured", [&] { shown->setColor(0x0000ff); }, 1},
        {"hidden", [&] { shown->setVisible(false); }, 1},
        {"shown again", [&] { shown->setVisible(true); }, 1},
        {"a child added", [&] { host.stage().addChild(std::make_unique<Quad>(4, 4)); }, 1},
        {"a child removed", [&] { host.stage().getChildAt(2)->removeFromParent(); }, 1},
        {"stage colour", [&] { host.stage().setColor(0x202020); }, 1},
        {"set to what it was", [&] { shown->setX(5); }, 0},
        {"a hidden object moved", [&] { hidden->setX(50); }, 0},
    };
    for (const auto& c : cases) {
        c.apply();
        // 50 ms hold about three frames at 60 Hz, so a count of one shows that a change is not
        // drawn again on the following steps.
        EXPECT_EQ(framesOver(50), c.frames) << c.change;
        EXPECT_EQ(framesOver(10'000), 0) << "after " << c.change;
    }
}

TEST_F(StillFixture, AnimationsAndTimersDrawWhileTheyChangeThePicture) {
    // Half a second at 60 Hz is 30 steps; the lower bound of 29 leaves room for one falling
    // outside the window, which the next check then accepts.
    auto tween = std::make_shared<Tween>(shown, 0.5);
    tween->moveTo(100, 0);
    handles.push_back(add(tween, *shown));
    // One frame a step of the tween, then none once it is over.
    EXPECT_GE(framesOver(500), 29);
    EXPECT_LE(framesOver(10'000), 1);

    handles.push_back(host.app().timers().after(3000, [&] { shown->setColor(0x123456); }));
    // A waiting timer draws nothing. The 30 ms after this cross its 3000 ms mark, and the colour
    // change costs one frame.
    EXPECT_EQ(framesOver(2990), 0);
    EXPECT_EQ(framesOver(30), 1);

    std::vector<const Texture*> noPictures{nullptr, nullptr};
    // The clip advances about ten times in the second below, yet neither adding it nor its steps
    // may cause a frame.
    auto* clip = host.stage().addChild(std::make_unique<MovieClip>(noPictures, 10));
    handles.push_back(host.app().juggler().add(*clip, clip->lifeToken()));
    // A flip-book without pictures changes nothing on screen.
    EXPECT_EQ(framesOver(1000), 0);
}

TEST_F(StillFixture, FocusRegainedDrawsAgain) {
    host.loseFocus();
    EXPECT_EQ(framesOver(1000), 0);
    // Nothing on the stage changed, but regaining focus still has to draw the picture once.
    host.gainFocus();
    EXPECT_EQ(framesOver(1000), 1);
}

TEST_F(StillFixture, NextChangeIsWhenSomethingWouldMoveByItself) {
    Application& app = host.app();
    // An empty result means that nothing is due to change by itself.
    EXPECT_FALSE(app.nextChangeMs());
    double now = host.clock().nowMs();
    Handle timer = app.timers().after(5000, [] {});
    EXPECT_DOUBLE_EQ(*app.nextChangeMs(), now + 5000);

    Handle call = app.juggler().delayCall(2, {shown->lifeToken(), [] {}});
    // The earliest event wins, so the call at 2 s hides the timer at 5 s. Juggler time moves in
    // steps, hence the tolerance of one frame; the timer above is exact.
    EXPECT_NEAR(*app.nextChangeMs(), now + 2000, 1000.0 / 60);

    auto tween = std::make_shared<Tween>(shown, 1);
    tween->moveTo(50, 50).setPaused(true);
    Handle paused = add(tween, *shown);
    EXPECT_NEAR(*app.nextChangeMs(), now + 2000, 1000.0 / 60);
    tween->setPaused(false);
    // A running tween changes on the next step, so the answer is no later than the present; while
    // paused it did not count.
    EXPECT_LE(*app.nextChangeMs(), now);

    app.stop();
    // Once stopped, the tween and the delayed call no longer count, and only the timer at 5 s
    // remains.
    EXPECT_DOUBLE_EQ(*app.nextChangeMs(), now + 5000);
}

TEST_F(StillFixture, WakingCatchesUpDelayedStepsAndStartsNewAnimationsFromNow) {
    Application& app = host.app();
    int called = 0;
    Handle call = app.juggler().delayCall(3, {shown->lifeToken(), [&] { ++called; }});
    // The window slept through the delay and wakes for a touch that starts a tween.
    host.clock().setNow(host.clock().nowMs() + 3000);
    app.wake();
    EXPECT_EQ(called, 1);
    auto tween = std::make_shared<Tween>(shown, 1);
    tween->moveTo(100, 0);
    Handle moving = add(tween, *shown);
    host.clock().setNow(host.clock().nowMs() + 1000.0 / 60);
    app.frame();
    // The tween was added after waking, so it has advanced by a single step and not by the 3 s
    // that were slept through.
    EXPECT_NEAR(tween->currentTime(), 1.0 / 60, 1e-6);
}
