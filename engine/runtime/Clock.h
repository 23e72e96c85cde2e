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

}  // namespace engine
