// What the owners of screens (KeptScreen, CurrentScreen) share: each knows its screen, so which
// screen the player looks at is read from the owners rather than guessed from the display tree.
#pragma once

#include <cstdint>

namespace engine {
class DisplayObject;
}

class ScreenOwner {
public:
    ScreenOwner(const ScreenOwner&) = delete;
    ScreenOwner& operator=(const ScreenOwner&) = delete;

    // The screen shown last among all owners' screens that are on the stage and visible there;
    // nullptr when there is none.
    static engine::DisplayObject* current();

protected:
    ScreenOwner();
    ~ScreenOwner();

    // Makes this owner's screen the one shown last.
    void markShown();
    // The screen while it exists, else nullptr.
    virtual engine::DisplayObject* screen() const = 0;

private:
    std::uint64_t _shownAt = 0;
};
