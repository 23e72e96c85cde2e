/*
 * Keeps a registry of living owners and finds the screen in view by the order of showing.
 * markShown() stamps an owner with a rising number, and current() takes the highest stamp whose
 * screen can be seen.
 */
#include "views/ScreenOwner.h"

#include <vector>

#include "engine/display/Sprite.h"

namespace {

std::vector<ScreenOwner*>& owners() {
    static std::vector<ScreenOwner*> all;
    return all;
}

std::uint64_t nextShowing() {
    // Numbers start at 1, so an owner still at 0 was never shown and current() passes it over.
    static std::uint64_t count = 0;
    return ++count;
}

bool seenOnStage(const engine::DisplayObject& screen) {
    if (!screen.stage()) return false;
    // One hidden ancestor is enough to hide the screen.
    for (const engine::DisplayObject* at = &screen; at; at = at->parent()) {
        if (!at->visible()) return false;
    }
    return true;
}

}  // namespace

ScreenOwner::ScreenOwner() { owners().push_back(this); }

ScreenOwner::~ScreenOwner() { std::erase(owners(), this); }

void ScreenOwner::markShown() { _shownAt = nextShowing(); }

engine::DisplayObject* ScreenOwner::current() {
    engine::DisplayObject* found = nullptr;
    std::uint64_t latest = 0;
    for (const ScreenOwner* owner : owners()) {
        engine::DisplayObject* screen = owner->screen();
        // With stamps 3, 5 and 4, and the screen of 5 hidden, the screen of 4 is found.
        if (screen && owner->_shownAt > latest && seenOnStage(*screen)) {
            found = screen;
            latest = owner->_shownAt;
        }
    }
    return found;
}
