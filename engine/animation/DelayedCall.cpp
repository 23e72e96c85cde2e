#include "engine/animation/DelayedCall.h"

namespace engine {

void DelayedCall::advanceTime(double seconds) {
    if (complete_) return;
    currentTime_ += seconds;
    while (!complete_ && currentTime_ >= delay_) {
        if (repeatCount_ == 1) complete_ = true;
        if (repeatCount_ > 1) --repeatCount_;
        currentTime_ -= delay_;
        fn_();
        if (delay_ <= 0) break;
    }
}

}  // namespace engine
