/*
 * Checks firing order, cancellation and repetition of timers in time that moves only when a test
 * moves it. Tests with their own VirtualClock pass the time to runDue themselves, and two of them
 * set the clock first as a separate step. The last test lets HeadlessHost move the clock and run
 * the timers together. A Handle owns its timer, so handles stay in scope for as long as the timer
 * should live.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/VirtualClock.h"

using namespace engine;

TEST(Timers, FireInDueOrderThenCreationOrder) {
    VirtualClock clock;
    Timers timers(clock);
    std::vector<std::string> order;
    Handle a = timers.after(30, [&] { order.push_back("a30"); });
    Handle b = timers.after(10, [&] { order.push_back("b10"); });
    Handle c = timers.after(30, [&] { order.push_back("c30"); });
    Handle d = timers.after(20, [&] { order.push_back("d20"); });
    timers.runDue(25);
    EXPECT_EQ(order, (std::vector<std::string>{"b10", "d20"}));
    timers.runDue(30);
    EXPECT_EQ(order, (std::vector<std::string>{"b10", "d20", "a30", "c30"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(Timers, CallbacksThatCancelOrCreateAreHonouredInTheSameRun) {
    VirtualClock clock;
    Timers timers(clock);
    std::vector<std::string> order;
    Handle later, created;
    Handle first = timers.after(10, [&] {
        order.push_back("first");
        // Both timers are due at 10 and this one was made first, so the other is cancelled while
        // the run is already under way.
        later.reset();
        // The clock still reads 0, so a delay of 0 is due at 0 and the run for time 10 picks it
        // up.
        created = timers.after(0, [&] { order.push_back("created"); });
    });
    later = timers.after(10, [&] { order.push_back("cancelled"); });
    timers.runDue(10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "created"}));
}

TEST(Timers, RepeatingTimerKeepsItsPhaseAndCanStopItself) {
    VirtualClock clock;
    Timers timers(clock);
    std::vector<double> fired;
    Handle tick;
    tick = timers.every(100, [&] {
        fired.push_back(clock.nowMs());
        if (fired.size() == 3) tick.reset();
    });
    // The run at 205 is 5 late, yet the next firing is due at 300, not 305. The third firing
    // resets the handle, so 400 and 500 add nothing.
    for (double t : {100.0, 205.0, 300.0, 400.0, 500.0}) {
        clock.setNow(t);
        timers.runDue(t);
    }
    EXPECT_EQ(fired, (std::vector<double>{100, 205, 300}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(Timers, LateRepeatingTimerFiresTwiceNotOncePerMissedInterval) {
    VirtualClock clock;
    Timers timers(clock);
    int fired = 0;
    Handle tick = timers.every(1000, [&] { ++fired; });
    clock.setNow(60000);
    timers.runDue(60000);
    // The timer was first due at 1000 and sixty intervals have passed, but the backlog is cut to
    // two calls. The next due time stays on a multiple of 1000.
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(timers.nextDueMs(), 61000);
}

TEST(Timers, DestroyedHandleCancels) {
    VirtualClock clock;
    Timers timers(clock);
    int fired = 0;
    {
        Handle h = timers.after(5, [&] { ++fired; });
    }
    timers.runDue(10);
    EXPECT_EQ(fired, 0);
}

TEST(Timers, VirtualTimeFiresEveryTimerAtItsExactDueTime) {
    HeadlessHost host(100, 100);
    std::vector<double> seen;
    Timers& timers = host.app().timers();
    Handle a = timers.after(3200, [&] { seen.push_back(host.clock().nowMs()); });
    Handle b = timers.after(5, [&] { seen.push_back(host.clock().nowMs()); });
    Handle c = timers.every(7, [&] {
        if (host.clock().nowMs() < 30) seen.push_back(host.clock().nowMs());
    });
    // One call covers the whole span, so the recorded times show that the clock stops at each due
    // time on the way instead of jumping to 4000.
    host.advance(4000);
    EXPECT_EQ(seen, (std::vector<double>{5, 7, 14, 21, 28, 3200}));
    EXPECT_DOUBLE_EQ(host.clock().nowMs(), 4000);
}
