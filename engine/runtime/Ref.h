// A pointer to an object that lives elsewhere, with that object's life token: it answers nullptr
// once the object is gone, instead of dangling. `T` exposes `lifeToken()` (display objects, the
// toggle group, ...).
#pragma once

#include "engine/runtime/Lifetime.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? object->lifeToken() : LifeToken{}) {}

    T* get() const { return isAlive(alive_) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    LifeToken alive_;
};

}  // namespace engine
