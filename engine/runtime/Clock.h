// The one clock of the process: monotonic time for timers and animation, and the wall clock.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual double nowMs() const = 0;
    // Milliseconds since 1970-01-01T00:00:00Z (UTC), as the device's wall clock says.
    virtual std::int64_t wallMs() const = 0;
};

// Time that moves only when told to: the headless backend and the tests use it.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t wallStartMs = 0) : wallStartMs_(wallStartMs) {}
    double nowMs() const override { return nowMs_; }
    std::int64_t wallMs() const override {
        return wallStartMs_ + static_cast<std::int64_t>(nowMs_);
    }
    void setNow(double ms) { nowMs_ = ms > nowMs_ ? ms : nowMs_; }
    void setWallStart(std::int64_t ms) { wallStartMs_ = ms - static_cast<std::int64_t>(nowMs_); }

private:
    double nowMs_ = 0;
    std::int64_t wallStartMs_;
};

// The device's own clocks.
class SystemClock final : public Clock {
public:
    SystemClock();
    double nowMs() const override;
    std::int64_t wallMs() const override;

private:
    std::int64_t startNs_;
};

}  // namespace engine
