// A virtual clock and timers installed as the process services, with time moved by hand: every
// timer fires at its exact due time on the way.
#pragma once

#include "engine/runtime/Clock.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"

class VirtualTime {
public:
    VirtualTime() {
        engine::services().clock = &clock;
        engine::services().timers = &timers;
    }
    ~VirtualTime() {
        engine::services().clock = nullptr;
        engine::services().timers = nullptr;
    }
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    void advance(double ms) {
        double target = clock.nowMs() + ms;
        while (auto due = timers.nextDueMs()) {
            if (*due > target) break;
            clock.setNow(*due);
            timers.runDue(*due);
        }
        clock.setNow(target);
        timers.runDue(target);
    }
    double now() const { return clock.nowMs(); }

    engine::VirtualClock clock;
    engine::Timers timers{clock};
};
