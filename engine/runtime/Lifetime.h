// Ties callbacks to the life of the object that owns them: a callback guarded by an object's
// Lifetime is skipped once that object is gone, so no callback outlives its target.
#pragma once

#include <memory>

namespace engine {

using LifeToken = std::weak_ptr<const void>;

class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<int>(0)) {}
    // A copied or moved owner is a new object with a life of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    LifeToken token() const { return alive_; }

private:
    std::shared_ptr<const void> alive_;
};

// True while the token's owner lives. A token never tied to an owner (empty) counts as dead, so
// a callback registered without its owner is never called rather than called too late.
inline bool isAlive(const LifeToken& token) { return !token.expired(); }

}  // namespace engine
