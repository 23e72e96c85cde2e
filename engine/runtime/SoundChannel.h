// One playing instance of a sound, handed out by Sound::play.
#pragma once

#include <utility>

#include "engine/runtime/Callback.h"

namespace engine {

class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // Milliseconds into the sound at this moment (the start position included; within the current
    // repetition). After the end or a stop: where it was then.
    virtual double position() const = 0;
    // Silences the channel at once; its end callback is then never called.
    virtual void stop() = 0;
    // True until the sound has ended by itself or been stopped.
    virtual bool playing() const = 0;

    // `fn` runs once on the main thread (from Sound::update) when the sound ends by itself after
    // its last repetition; never after stop(), and never once its owner is gone. Replaces any
    // earlier callback.
    void onEnd(Callback<void()> fn) { onEnd_ = std::move(fn); }

protected:
    // Called by the implementation on the main thread; clears the callback before running it.
    void fireEnd() {
        auto fn = std::exchange(onEnd_, {});
        fn();
    }
    void dropEnd() { onEnd_ = {}; }

private:
    Callback<void()> onEnd_;
};

}  // namespace engine
