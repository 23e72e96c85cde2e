// A callback registered together with the life token of the object it calls back into: once that
// owner is gone the callback is never called. There is no conversion from a bare function, so a
// callback that may outlive its screen cannot be registered without saying whose it is:
//     channel->onEnd({lifeToken(), [this] { next(); }});
#pragma once

#include <functional>
#include <utility>

#include "engine/runtime/Lifetime.h"

namespace engine {

template <class Signature>
class Callback;

template <class... Args>
class Callback<void(Args...)> {
public:
    // Calls nothing.
    Callback() = default;
    Callback(LifeToken owner, std::function<void(Args...)> fn)
        : owner_(std::move(owner)), fn_(std::move(fn)) {}

    // True while there is a function and its owner lives.
    explicit operator bool() const { return fn_ && isAlive(owner_); }
    // Calls the function if its owner still lives. A function that may destroy this callback's
    // holder is called through a moved-out copy (see SoundChannel::fireEnd).
    void operator()(Args... args) const {
        if (*this) fn_(std::forward<Args>(args)...);
    }
    const LifeToken& owner() const { return owner_; }

private:
    LifeToken owner_;
    std::function<void(Args...)> fn_;
};

}  // namespace engine
