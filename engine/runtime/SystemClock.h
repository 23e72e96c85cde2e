// The device's own clocks: a steady one for timers and animation, and the wall clock.
#pragma once

#include <cstdint>

#include "engine/runtime/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    SystemClock();
    double nowMs() const override;
    std::int64_t wallMs() const override;

private:
    std::int64_t startNs_;
};

}  // namespace engine
