// Calls a function after a delay, once or a number of times.
#pragma once

#include <functional>

#include "engine/animation/Animatable.h"

namespace engine {

class DelayedCall : public Animatable {
public:
    // `repeatCount` 0 repeats for ever.
    DelayedCall(double delaySeconds, std::function<void()> fn, int repeatCount = 1)
        : delay_(delaySeconds), fn_(std::move(fn)), repeatCount_(repeatCount) {}

    void advanceTime(double seconds) override;
    bool isComplete() const override { return complete_; }
    std::optional<double> secondsToNextChange() const override;
    double currentTime() const { return currentTime_; }

private:
    double delay_;
    std::function<void()> fn_;
    int repeatCount_;
    double currentTime_ = 0;
    bool complete_ = false;
};

}  // namespace engine
