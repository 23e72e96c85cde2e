/*
 * Keeps the animations as entries of a shared state block and passes each frame's seconds to the
 * live ones in the order they were added. Handles refer to that block weakly and by entry id, so
 * releasing one after the juggler has gone does nothing. Removal only empties an entry; the empty
 * ones are erased when no advance is running, because the advance loop walks the list by index.
 */
#include "engine/animation/Juggler.h"

#include <algorithm>

#include "engine/animation/DelayedCall.h"
#include "engine/runtime/UncaughtErrors.h"

namespace engine {

void Juggler::State::remove(std::uint64_t id) {
    for (auto& entry : entries) {
        if (entry.id == id) entry.animatable.reset();
    }
    compactIfIdle();
}

void Juggler::State::compactIfIdle() {
    if (depth > 0) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.animatable; });
}

Handle Juggler::add(std::shared_ptr<Animatable> animatable, LifeToken owner) {
    const std::uint64_t id = state_->nextId++;
    state_->entries.push_back({id, std::move(animatable), std::move(owner)});
    std::weak_ptr<State> weak = state_;
    return Handle([weak, id] {
        if (auto state = weak.lock()) state->remove(id);
    });
}

Handle Juggler::add(Animatable& animatable, LifeToken owner) {
    // An aliasing pointer that owns nothing; the owner's token keeps the juggler off a dead one.
    return add(std::shared_ptr<Animatable>(std::shared_ptr<Animatable>(), &animatable),
               std::move(owner));
}

Handle Juggler::delayCall(double seconds, Callback<void()> fn) {
    // Read before `fn` is moved into the call below.
    LifeToken owner = fn.owner();
    return add(std::make_shared<DelayedCall>(seconds, std::move(fn)), std::move(owner));
}

void Juggler::advanceTime(double seconds) {
    // This copy keeps the state alive even if a callback destroys the juggler.
    std::shared_ptr<State> state = state_;
    state->depth++;
    // New entries go to the end, past this count: with three entries, a fourth added by a callback
    // waits for the next frame. The list cannot shrink meanwhile, as `depth` holds back the
    // erasing.
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = state->entries[i];
        if (!entry.animatable) continue;
        if (!isAlive(entry.owner)) {
            // Dropped without a call into it, since an animation owned elsewhere may have died
            // with its owner.
            entry.animatable.reset();
            continue;
        }
        // Held by a copy: the callback may remove it or add others (which may move the entries).
        const std::uint64_t id = entry.id;
        std::shared_ptr<Animatable> animatable = entry.animatable;
        guarded([&] { animatable->advanceTime(seconds); });
        // Goes by id because the callback may have moved the entries, which leaves `entry`
        // dangling.
        if (animatable->isComplete()) state->remove(id);
    }
    state->depth--;
    state->compactIfIdle();
}

void Juggler::purge() {
    for (auto& entry : state_->entries) entry.animatable.reset();
    state_->compactIfIdle();
}

bool Juggler::contains(const Animatable* animatable) const {
    return std::any_of(state_->entries.begin(), state_->entries.end(),
                       [&](const Entry& e) { return e.animatable.get() == animatable; });
}

std::optional<double> Juggler::secondsToNextChange() const {
    std::optional<double> soonest;
    for (const Entry& entry : state_->entries) {
        if (!entry.animatable || !isAlive(entry.owner)) continue;
        std::optional<double> next = entry.animatable->secondsToNextChange();
        // An animation that answers nothing is passed over and does not count as 0.
        if (next && (!soonest || *next < *soonest)) soonest = next;
    }
    return soonest;
}

std::size_t Juggler::size() const {
    // Emptied entries can still be in the list during an advance, so they are not counted.
    return std::count_if(state_->entries.begin(), state_->entries.end(),
                         [](const Entry& e) { return static_cast<bool>(e.animatable); });
}

}  // namespace engine
