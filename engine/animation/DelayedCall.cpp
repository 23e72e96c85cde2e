/*
 * Adds up frame time and runs the function whenever the delay is reached, carrying the surplus
 * over, so one long frame can run it several times.
 */
#include "engine/animation/DelayedCall.h"

#include <algorithm>

namespace engine {

std::optional<double> DelayedCall::secondsToNextChange() const {
    if (complete_) return std::nullopt;
    return std::max(delay_ - currentTime_, 0.0);
}

void DelayedCall::advanceTime(double seconds) {
    if (complete_) return;
    currentTime_ += seconds;
    while (!complete_ && currentTime_ >= delay_) {
        if (repeatCount_ == 1) complete_ = true;
        if (repeatCount_ > 1) --repeatCount_;
        currentTime_ -= delay_;
        fn_();
        // With no delay the loop would never end, so it runs once per advance.
        if (delay_ <= 0) break;
    }
}

}  // namespace engine
