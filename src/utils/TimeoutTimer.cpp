#include "utils/TimeoutTimer.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"

TimeoutTimer::TimeoutTimer(engine::Callback<void()> callback, double time)
    : _callback(std::move(callback)), _remaining(time) {}

// The monotonic clock of the timers themselves: a change of the wall clock while paused must
// not stretch or cut the wait.
double TimeoutTimer::now() { return engine::services().timers->nowMs(); }

void TimeoutTimer::resume() {
    if (_state != State::Idle) return;
    _remaining = std::max(0.0, _remaining);
    _start = now();
    _state = State::Scheduled;
    _scheduled = engine::services().timers->after(_remaining, [this] { fire(); });
}

void TimeoutTimer::pause() {
    if (_state != State::Scheduled) return;
    _scheduled.reset();
    _remaining -= now() - _start;
    _state = State::Idle;
}

// A timer that can never run again lets go of its callback, so a callback holding its own timer
// does not keep both alive for ever.
void TimeoutTimer::clear() {
    _scheduled.reset();
    _state = State::Done;
    _callback = {};
}

void TimeoutTimer::fire() {
    _state = State::Done;
    _scheduled.reset();
    // The callback may destroy this timer (its owner drops it): nothing here is touched after.
    engine::Callback<void()> callback = std::exchange(_callback, {});
    callback();
}
