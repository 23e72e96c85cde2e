// Something the juggler advances every frame.
#pragma once

#include <optional>

namespace engine {

class Animatable {
public:
    virtual ~Animatable() = default;
    // Moves the animation on by `seconds` of frame time.
    virtual void advanceTime(double seconds) = 0;
    // Once true, the juggler drops it.
    virtual bool isComplete() const { return false; }
    // Frame seconds until the next advance changes anything (0: every frame does), or nothing
    // when only a call from outside (play, unpause) can. The main loop sleeps that long.
    virtual std::optional<double> secondsToNextChange() const { return 0.0; }
};

}  // namespace engine
