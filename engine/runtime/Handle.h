// A move-only ownership of something registered elsewhere (a listener, a timer, a tween): when the
// handle is reset or destroyed, the registration is released. Keep it as a member of the object
// that the callback captures, so the callback dies with it.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> release) : release_(std::move(release)) {}
    Handle(Handle&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    // Releases the registration now; later calls do nothing.
    void reset() {
        if (auto release = std::exchange(release_, nullptr)) release();
    }
    // True while the handle still holds a registration (it may have fired or ended meanwhile).
    explicit operator bool() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

}  // namespace engine
