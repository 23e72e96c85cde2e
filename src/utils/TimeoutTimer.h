// One delayed call that can be paused and resumed where it stood, on the process timers.
#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"

class TimeoutTimer {
public:
    // Not started: `resume()` starts it. Destroying the timer cancels its call.
    TimeoutTimer(engine::Callback<void()> callback, double time);
    TimeoutTimer(const TimeoutTimer&) = delete;
    TimeoutTimer& operator=(const TimeoutTimer&) = delete;

    // Schedules the call after what remains of the wait (at once when nothing remains). Does
    // nothing while the call is already scheduled or once it has run or been cleared.
    void resume();
    // Cancels the scheduled call and keeps what remains of the wait. Does nothing unless
    // scheduled, so a second pause cannot eat into the wait again.
    void pause();
    // Cancels the call for good.
    void clear();

    double remaining() const { return _remaining; }
    double start() const { return _start; }
    bool isScheduled() const { return _state == State::Scheduled; }

private:
    enum class State { Idle, Scheduled, Done };
    void fire();
    static double now();

    engine::Callback<void()> _callback;
    double _remaining;
    double _start = 0;
    State _state = State::Idle;
    engine::Handle _scheduled;
};
