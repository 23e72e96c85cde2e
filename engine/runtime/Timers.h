// One-shot and repeating timers on the process clock, fired in due order by the main loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/runtime/Handle.h"

namespace engine {

class Clock;

class Timers {
public:
    explicit Timers(const Clock& clock);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Calls `fn` once, `delayMs` after now. Destroying or resetting the handle cancels it.
    [[nodiscard]] Handle after(double delayMs, std::function<void()> fn);
    // Calls `fn` every `intervalMs` (at least 1 ms) until cancelled; due times do not drift.
    // A run that finds it several intervals late (a suspended process) fires it twice, not once
    // per missed interval.
    [[nodiscard]] Handle every(double intervalMs, std::function<void()> fn);

    // Fires every timer due at or before `nowMs`, earliest first (ties in creation order).
    // A timer that a callback creates or cancels is honoured within the same run.
    void runDue(double nowMs);
    // Cancels every timer, those still due in a run under way among them.
    void cancelAll();
    std::optional<double> nextDueMs() const;
    std::size_t pendingCount() const;
    double nowMs() const;

private:
    struct State;
    Handle schedule(double delayMs, double intervalMs, std::function<void()> fn);

    const Clock& clock_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
