/*
 * Turns elapsed time into eased positions, passing each to the update callback and ending exactly
 * on the target.
 */
#include "engine/ui/ScrollAnimation.h"

#include <algorithm>

namespace engine {

// A duration of 0 or less becomes 0.001, which keeps the division in advanceTime() valid.
ScrollAnimation::ScrollAnimation(float from, float to, double seconds,
                                 std::function<void(float)> onUpdate,
                                 std::function<void()> onComplete)
    : from_(from),
      to_(to),
      duration_(std::max(seconds, 0.001)),
      onUpdate_(std::move(onUpdate)),
      onComplete_(std::move(onComplete)) {}

void ScrollAnimation::advanceTime(double seconds) {
    if (complete_) return;
    elapsed_ = std::min(duration_, elapsed_ + seconds);
    double t = elapsed_ / duration_;
    // Cubic ease-out: halfway through the time, 1 - 0.125 puts it at 0.875 of the way.
    double eased = 1 - (1 - t) * (1 - t) * (1 - t);
    complete_ = elapsed_ >= duration_;
    // The callbacks may destroy the scroller that owns this animation: nothing runs after them.
    std::function<void()> done = complete_ ? onComplete_ : nullptr;
    onUpdate_(complete_ ? to_ : static_cast<float>(from_ + (to_ - from_) * eased));
    if (done) done();
}

}  // namespace engine
