/*
 * Finds the screen the player sees by comparing numbered showings. Owners register themselves on
 * construction and leave on destruction, in a list held by the current game context, and
 * markShown() stamps them from a rising counter.
 */
#include "views/ScreenOwner.h"

#include <vector>

#include "GameContext.h"
#include "engine/display/Sprite.h"

namespace {

// The owners of the run's screens and how many showings there have been.
struct Owners {
    std::vector<ScreenOwner*> all;
    std::uint64_t showings = 0;
};

std::vector<ScreenOwner*>& owners() { return GameContext::current().part<Owners>().all; }

std::uint64_t nextShowing() { return ++GameContext::current().part<Owners>().showings; }

// Being on the stage is not enough: one invisible ancestor hides the screen.
bool seenOnStage(const engine::DisplayObject& screen) {
    if (!screen.stage()) return false;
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
    // The counter's first stamp is 1, so an owner never shown, still at 0, cannot win. With stamps
    // 3 and 5 and the screen of 5 hidden, the one of 3 is found.
    std::uint64_t latest = 0;
    for (const ScreenOwner* owner : owners()) {
        engine::DisplayObject* screen = owner->screen();
        if (screen && owner->_shownAt > latest && seenOnStage(*screen)) {
            found = screen;
            latest = owner->_shownAt;
        }
    }
    return found;
}
