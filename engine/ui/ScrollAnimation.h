// Eases a scroll position from one value to another over a time (fast at first, slowing to a
// stop), calling back with each new position and once at the end.
#pragma once

#include <functional>

#include "engine/animation/Animatable.h"

namespace engine {

class ScrollAnimation : public Animatable {
public:
    ScrollAnimation(float from, float to, double seconds, std::function<void(float)> onUpdate,
                    std::function<void()> onComplete);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return complete_; }
    float target() const { return to_; }

private:
    float from_, to_;
    double duration_, elapsed_ = 0;
    bool complete_ = false;
    std::function<void(float)> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace engine
