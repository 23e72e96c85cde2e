// The services a test without a stage needs: a virtual clock and timers moved by hand, a store, a
// recording analytics service and a seeded random source, in an engine context of the fixture's
// own (so the earlier services come back after it). The local zone is Europe/London, whose
// daylight-saving changes make days of 23 and 25 hours.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/runtime/EngineContext.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/SeededRandom.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/VirtualClock.h"

// Milliseconds since 1970 of a UTC date and time (month 1-12).
inline std::int64_t utcMs(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0, int millisecond = 0) {
    // Days from civil (proleptic Gregorian), counted from 1970-01-01.
    int y = year - (month <= 2 ? 1 : 0);
    int era = (y >= 0 ? y : y - 399) / 400;
    int yearOfEra = y - era * 400;
    int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    std::int64_t days = static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
    return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

class TestServices {
public:
    // `store` replaces the memory store (a file store for tests that restart the process).
    explicit TestServices(std::int64_t wallStartMs = 0, std::uint64_t seed = 1,
                          std::unique_ptr<engine::LocalStore> store = nullptr)
        : clock(wallStartMs), random(seed), store_(std::move(store)) {
        setenv("TZ", "Europe/London", 1);
        tzset();
        engine::Services& services = engine::services();
        services.clock = &clock;
        services.timers = &timers;
        services.store = store_ ? store_.get() : &memoryStore;
        services.analytics = &analytics;
        services.random = &random;
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    // Moves time on by `ms`, firing every timer at its exact due time on the way.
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

    engine::EngineContext engineContext;
    engine::VirtualClock clock;
    engine::Timers timers{clock};
    engine::MemoryLocalStore memoryStore;
    engine::RecordingAnalytics analytics;
    engine::SeededRandom random;

private:
    std::unique_ptr<engine::LocalStore> store_;
};
