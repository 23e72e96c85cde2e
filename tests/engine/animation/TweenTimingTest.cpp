/*
 * Checks when tweens, delayed calls and flip-books start, move and end, by advancing a headless
 * host's virtual clock and reading the display objects afterwards. The tween helper registers a
 * tween with the juggler and stores its handle in the fixture, since a tween stops once its handle
 * is released. Checks around a deadline stop a little short of it and then go a little past it,
 * because the juggler moves in steps of about 16.7 ms rather than continuously.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"

using namespace engine;

namespace {
// A quad on the stage of a headless host, whose juggler runs at 60 Hz on virtual time.
struct TweenFixture : ::testing::Test {
    HeadlessHost host{200, 200};
    Quad* quad = host.stage().addChild(std::make_unique<Quad>(10, 10));
    // Declared last so that it is destroyed first: the handles are released while the host and its
    // juggler still exist.
    std::vector<Handle> handles;

    std::shared_ptr<Tween> tween(double seconds) {
        auto t = std::make_shared<Tween>(quad, seconds);
        handles.push_back(host.app().juggler().add(t, quad->lifeToken()));
        return t;
    }
};
}  // namespace

// The tween is set up while x is still 0 and the quad is moved to 20 afterwards, so a start value
// read too early would show up in the numbers below.
TEST_F(TweenFixture, DelayThenLinearMotionThenCompletion) {
    int starts = 0, completes = 0;
    auto t = tween(1.0);
    t->animate(Tween::Property::X, 100).setDelay(0.5);
    t->onStart({quad->lifeToken(), [&] { ++starts; }}).onComplete({quad->lifeToken(), [&] {
                                                                       ++completes;
                                                                   }});
    quad->setX(20);
    host.advance(450);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(quad->x(), 20);  // start values are read when the delay is over
    host.advance(550);               // t = 1.0 s: half-way
    EXPECT_EQ(starts, 1);
    // Half-way from 20 to 100 is 60. The quad moves 80 units a second, about 1.33 a frame, so 1.5
    // allows for one frame.
    EXPECT_NEAR(quad->x(), 60, 1.5);
    EXPECT_NEAR(t->currentTime(), 0.5, 1e-6);
    host.advance(480);
    EXPECT_EQ(completes, 0);
    // The clock goes from 1480 ms to 1520 ms, more than one frame past the end.
    host.advance(40);  // just past t = 1.5 s
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(quad->x(), 100);
    host.advance(1000);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(host.app().juggler().size(), 0u);
}

TEST_F(TweenFixture, RepeatsKeepExactTimeAcrossRuns) {
    // 0.11 s is not a whole number of frames: time left over at the end of a run must carry on.
    int starts = 0, repeats = 0, completes = 0;
    auto t = tween(0.11);
    t->animate(Tween::Property::Alpha, 0).setRepeatCount(10);
    t->onStart({quad->lifeToken(), [&] { ++starts; }})
        .onRepeat({quad->lifeToken(), [&] { ++repeats; }})
        .onComplete({quad->lifeToken(), [&] { ++completes; }});
    // Nine runs of 0.11 s end at 0.99 s, and the tenth is still going at 1.08 s. The end of the
    // tenth counts as completion, not as another repeat.
    host.advance(1080);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(repeats, 9);
    // Just past 1.1 s; whole frames a run would take until 1.17 s.
    host.advance(40);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(quad->alpha(), 0);
}

TEST_F(TweenFixture, PauseKeepsElapsedTimeUntilResumed) {
    int completes = 0;
    auto t = tween(1.0);
    t->animate(Tween::Property::Y, 100).onComplete({quad->lifeToken(), [&] { ++completes; }});
    host.advance(400);
    t->setPaused(true);
    float heldY = quad->y();
    double heldTime = t->currentTime();
    host.advance(2000);
    EXPECT_FLOAT_EQ(quad->y(), heldY);
    EXPECT_DOUBLE_EQ(t->currentTime(), heldTime);
    t->setPaused(false);
    // 400 ms ran before the pause, so 580 more make 980 ms and the next 50 pass the end. The 2000
    // ms spent paused must not count.
    host.advance(580);
    EXPECT_EQ(completes, 0);
    host.advance(50);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, DelayedCallFiresOnceAtItsTime) {
    int calls = 0;
    handles.push_back(host.app().juggler().delayCall(0.5, {quad->lifeToken(), [&] { ++calls; }}));
    host.advance(490);
    EXPECT_EQ(calls, 0);
    host.advance(30);
    EXPECT_EQ(calls, 1);
    host.advance(2000);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, DelayedCallWithADeadOwnerNeverFires) {
    int calls = 0;
    auto owner = std::make_unique<Quad>(1, 1);
    handles.push_back(host.app().juggler().delayCall(0.1, {owner->lifeToken(), [&] { ++calls; }}));
    owner.reset();
    // This runs well past the due time of 0.1 s, so a count of zero comes from the dead owner and
    // not from stopping early.
    host.advance(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenFixture, ResetHandleStopsTheTween) {
    auto t = tween(1.0);
    t->animate(Tween::Property::X, 100);
    host.advance(500);
    float at = quad->x();
    // The local pointer t keeps the tween object alive, so it is the release of the handle that
    // stops the motion.
    handles.clear();
    host.advance(1000);
    EXPECT_FLOAT_EQ(quad->x(), at);
}

TEST(FlipBook, CompletesAfterItsLastFrameAndLoopsOrHolds) {
    HeadlessHost host(200, 200);
    auto page = std::make_shared<TexturePage>(40, 10, true);
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<const Texture*> frames;
    for (int i = 0; i < 4; ++i) {
        textures.push_back(std::make_unique<Texture>(page, PixelRect{i * 10, 0, 10, 10}));
        frames.push_back(textures.back().get());
    }
    for (bool loop : {true, false}) {
        auto* clip = host.stage().addChild(std::make_unique<MovieClip>(frames, 10));
        clip->setLoop(loop);
        int completes = 0;
        Handle c = clip->addEventListener(kEventComplete, [&](Event&) { ++completes; });
        Handle j = host.app().juggler().add(*clip, clip->lifeToken());
        // At 10 frames a second the fourth picture, index 3, shows from 0.3 s to 0.4 s, so 0.32 s
        // is inside it.
        host.advance(320);
        EXPECT_EQ(clip->currentFrame(), 3);
        EXPECT_EQ(completes, 0);
        host.advance(100);  // 0.42 s: the last frame has had its 0.1 s
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(clip->currentFrame(), loop ? 0 : 3);
        EXPECT_EQ(clip->isPlaying(), loop);
        host.advance(400);
        // At 0.82 s the looping clip has ended its second pass, due at 0.8 s, while the held clip
        // has not completed again.
        EXPECT_EQ(completes, loop ? 2 : 1);
        if (!loop) {
            clip->play();  // a clip that ended plays again from its first frame
            EXPECT_EQ(clip->currentFrame(), 0);
        }
        // The clip leaves the stage here, so the pass with the other loop setting starts without
        // it.
        disposeLater(host.stage().removeChild(clip));
        disposePending();
    }
}

TEST(FlipBook, WithoutFramesShowsNothingAndDoesNotCrash) {
    MovieClip clip({}, 30);
    clip.advanceTime(1.0);
    clip.play();
    EXPECT_EQ(clip.numFrames(), 0);
    EXPECT_EQ(clip.texture(), nullptr);
}
