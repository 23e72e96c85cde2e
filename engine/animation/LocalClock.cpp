#include "engine/animation/LocalClock.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

LocalClock::LocalClock(const Clock& time, Timers& timers)
    : rootTime_(&time), rootTimers_(&timers) {}

LocalClock::LocalClock(LocalClock& parent)
    : rootTime_(parent.rootTime_), parent_(&parent), parentLife_(parent.life_.token()) {
    inParentJuggler_ = parent.juggler_.add(frames_, life_.token());
}

// Timers still due in a run of this clock under way must not fire once it has gone.
LocalClock::~LocalClock() { timers_.cancelAll(); }

bool LocalClock::parentAlive() const { return !parent_ || isAlive(parentLife_); }

double LocalClock::parentNowMs() const {
    if (!parent_) return rootTime_->nowMs();
    // A clock whose parent has gone (only while everything is taken down) stands still.
    return parentAlive() ? parent_->nowMs() : pausedAt_;
}

double LocalClock::nowMs() const { return (paused_ ? pausedAt_ : parentNowMs()) - pausedMs_; }

std::int64_t LocalClock::wallMs() const { return rootTime_->wallMs(); }

Handle LocalClock::after(double delayMs, std::function<void()> fn) {
    return watched(timers_.after(delayMs, std::move(fn)));
}

Handle LocalClock::every(double intervalMs, std::function<void()> fn) {
    return watched(timers_.every(intervalMs, std::move(fn)));
}

// A cancelled timer moves the call in the parent on, so the parent never wakes for nothing.
Handle LocalClock::watched(Handle timer) {
    schedule();
    auto held = std::make_shared<Handle>(std::move(timer));
    return Handle([this, held, alive = life_.token()] {
        held->reset();
        if (isAlive(alive)) schedule();
    });
}

void LocalClock::pause() {
    if (paused_) return;
    pausedAt_ = parentNowMs();
    paused_ = true;
    schedule();
}

void LocalClock::resume() {
    if (!paused_) return;
    pausedMs_ += parentNowMs() - pausedAt_;
    paused_ = false;
    schedule();
}

bool LocalClock::isRunning() const {
    if (paused_) return false;
    return !parent_ || (parentAlive() && parent_->isRunning());
}

Handle LocalClock::parentAfter(double delayMs, std::function<void()> fn) {
    if (!parent_) return rootTimers_->after(delayMs, std::move(fn));
    return parent_->after(delayMs, std::move(fn));
}

void LocalClock::schedule() {
    std::optional<double> due = paused_ || !parentAlive() ? std::nullopt : timers_.nextDueMs();
    if (due == scheduledFor_ && (inParentTimers_ || !due)) return;
    inParentTimers_.reset();
    scheduledFor_ = due;
    if (!due) return;
    const double dueMs = *due;
    inParentTimers_ =
        parentAfter(std::max(dueMs - nowMs(), 0.0), [this, dueMs] { fireDue(dueMs); });
}

// Fires only the timers due by the parent's call, so they interleave with the parent's own timers
// in due order; the next call, when due already, fires in the same run of the parent.
void LocalClock::fireDue(double dueMs) {
    LifeToken alive = life_.token();
    inParentTimers_.reset();
    scheduledFor_.reset();
    timers_.runDue(dueMs);
    if (isAlive(alive)) schedule();
}

void LocalClock::advanceTime(double seconds) {
    if (!paused_) juggler_.advanceTime(seconds);
}

std::optional<double> LocalClock::secondsToNextChange() const {
    if (paused_) return std::nullopt;
    return juggler_.secondsToNextChange();
}

void LocalClock::Frames::advanceTime(double seconds) { clock_.advanceTime(seconds); }

std::optional<double> LocalClock::Frames::secondsToNextChange() const {
    return clock_.secondsToNextChange();
}

}  // namespace engine
