// Time that moves only when told to: the headless backend and the tests use it.
#pragma once

#include <cstdint>

#include "engine/runtime/Clock.h"

namespace engine {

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

}  // namespace engine
