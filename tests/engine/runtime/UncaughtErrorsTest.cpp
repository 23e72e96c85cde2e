/*
 * Checks that exceptions thrown by timers, tweens and event listeners end up in one process-wide
 * handler and do not stop the host's loop. The fixture installs a handler that collects messages;
 * each test then throws from a callback, advances the host or sends it input, and compares what
 * was collected. Work that follows the throw is counted too, to show that the loop went on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/runtime/UncaughtErrors.h"

using namespace engine;

namespace {
struct ErrorFixture : ::testing::Test {
    std::vector<std::string> messages;
    HeadlessHost host{200, 200};
    ErrorFixture() {
        setUncaughtErrorHandler([this](const std::string& m) { messages.push_back(m); });
    }
    // The handler captures this, so it must be uninstalled before the members it writes to are
    // destroyed.
    ~ErrorFixture() override { setUncaughtErrorHandler(nullptr); }
};
}  // namespace

TEST_F(ErrorFixture, ThrowingTimerReachesTheHandlerAndTheLoopCarriesOn) {
    int after = 0;
    Handle bad = host.app().timers().after(10, [] { throw std::runtime_error("timer broke"); });
    Handle good = host.app().timers().after(10, [&] { ++after; });
    Handle later = host.app().timers().after(500, [&] { ++after; });
    host.advance(1000);
    EXPECT_EQ(messages, (std::vector<std::string>{"timer broke"}));
    EXPECT_EQ(after, 2);
}

TEST_F(ErrorFixture, ThrowingTweenAndTouchListenerAreReportedToo) {
    auto* quad = host.stage().addChild(std::make_unique<Quad>(50, 50));
    // The tween lasts 0.1 seconds while advance counts milliseconds, so advancing by 500 is more
    // than enough to complete it.
    auto tween = std::make_shared<Tween>(quad, 0.1);
    tween->fadeTo(0).onComplete(
        {quad->lifeToken(), [] { throw std::runtime_error("tween broke"); }});
    Handle t = host.app().juggler().add(tween, quad->lifeToken());
    int touches = 0;
    Handle l = quad->addEventListener(kEventTouch, [&](Event&) {
        ++touches;
        throw std::logic_error("touch broke");
    });
    host.advance(500);
    host.tap(Point{10, 10});
    // One tap reaches the listener twice. The throw on the first event does not prevent the
    // second, hence the repeated message.
    EXPECT_EQ(messages, (std::vector<std::string>{"tween broke", "touch broke", "touch broke"}));
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(host.app().juggler().size(), 0u);
}

TEST_F(ErrorFixture, NativeStageListenersAndNonStandardThrowsAreReported) {
    // An int has no what() to read, so the report falls back to a fixed text.
    Handle k = host.app().nativeStage().addEventListener(kEventKeyDown, [](Event&) { throw 42; });
    EXPECT_TRUE(host.keyBack());
    EXPECT_EQ(messages, (std::vector<std::string>{"unknown error"}));
}

TEST_F(ErrorFixture, AThrowingHandlerDoesNotTakeTheLoopDown) {
    // This replaces the fixture's handler, so messages stays empty here; the fixture's destructor
    // still removes it.
    setUncaughtErrorHandler([](const std::string&) { throw std::runtime_error("handler"); });
    int after = 0;
    Handle bad = host.app().timers().after(1, [] { throw std::runtime_error("x"); });
    Handle good = host.app().timers().after(2, [&] { ++after; });
    host.advance(10);
    EXPECT_EQ(after, 1);
}
