// Something the juggler advances every frame.
#pragma once

namespace engine {

class Animatable {
public:
    virtual ~Animatable() = default;
    // Moves the animation on by `seconds` of frame time.
    virtual void advanceTime(double seconds) = 0;
    // Once true, the juggler drops it.
    virtual bool isComplete() const { return false; }
};

}  // namespace engine
