// A clock of its own for one part of the scene (a screen and what it shows): its time runs with
// its parent's except while paused, and the timers and animations on it hold and go on with it.
// Clocks nest: pausing one holds every clock under it. The stage has one at the top.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/animation/Animatable.h"
#include "engine/animation/Juggler.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Timers.h"

namespace engine {

class LocalClock final : public Clock {
public:
    // A clock at the top: `time`'s time, its timers fired through `timers` (which run on `time`),
    // its animations advanced by its owner's advanceTime(). Both must outlive it.
    LocalClock(const Clock& time, Timers& timers);
    // A clock under `parent`. A parent that goes first leaves it standing still.
    explicit LocalClock(LocalClock& parent);
    ~LocalClock() override;
    LocalClock(const LocalClock&) = delete;
    LocalClock& operator=(const LocalClock&) = delete;

    // The parent's time less the time this clock spent paused; it stands still while paused.
    double nowMs() const override;
    // The parent's wall clock: a pause holds the clock's time, not the date.
    std::int64_t wallMs() const override;

    // Calls `fn` once, `delayMs` of this clock's time from now; the handle cancels it.
    [[nodiscard]] Handle after(double delayMs, std::function<void()> fn);
    // Calls `fn` every `intervalMs` of this clock's time until the handle lets go.
    [[nodiscard]] Handle every(double intervalMs, std::function<void()> fn);
    // The animations on this clock: advanced by the parent's frames while the clock runs.
    Juggler& juggler() { return juggler_; }
    // One frame of the clock at the top (a clock under another gets its parent's frames):
    // advances its animations and those of the clocks under it, unless paused.
    void advanceTime(double seconds);
    // Frame seconds until its animations change by themselves, or nothing (paused, or only a
    // call from outside can change them).
    std::optional<double> secondsToNextChange() const;

    // Holds the time, the timers and the animations (and every clock under this one) where they
    // stand; a second pause adds nothing. `resume` goes on from there.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Whether its time moves: neither it nor a clock above it is paused.
    bool isRunning() const;
    // Timers waiting on this clock (not counting clocks under it).
    std::size_t pendingCount() const { return timers_.pendingCount(); }

private:
    // The entry in the parent's juggler that advances this clock's animations.
    class Frames : public Animatable {
    public:
        explicit Frames(LocalClock& clock) : clock_(clock) {}
        void advanceTime(double seconds) override;
        std::optional<double> secondsToNextChange() const override;

    private:
        LocalClock& clock_;
    };

    double parentNowMs() const;
    bool parentAlive() const;
    Handle parentAfter(double delayMs, std::function<void()> fn);
    Handle watched(Handle timer);
    // Keeps one call in the parent, at the soonest of this clock's timers.
    void schedule();
    void fireDue(double dueMs);

    const Clock* rootTime_ = nullptr;
    Timers* rootTimers_ = nullptr;
    LocalClock* parent_ = nullptr;
    LifeToken parentLife_;
    double pausedMs_ = 0;
    double pausedAt_ = 0;
    bool paused_ = false;
    Timers timers_{*this};
    Juggler juggler_;
    Frames frames_{*this};
    Handle inParentJuggler_;
    Handle inParentTimers_;
    std::optional<double> scheduledFor_;
    // Last, so it dies first: nothing that lets go while the clock goes calls back into it.
    Lifetime life_;
};

}  // namespace engine
