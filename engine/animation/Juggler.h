// Advances animations (tweens, delayed calls, flip-books) by the frame clock's seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"

namespace engine {

class Juggler {
public:
    // Advances `animatable` every frame until it completes, its `owner` dies, or the handle is
    // reset. The juggler shares ownership while it runs. Each call makes an entry of its own:
    // releasing the handle of an earlier entry for the same animation leaves this one running.
    [[nodiscard]] Handle add(std::shared_ptr<Animatable> animatable, LifeToken owner);
    // Advances an animation owned elsewhere (a flip-book in the display tree) while `owner` (its
    // own life token) lives and the handle is held.
    [[nodiscard]] Handle add(Animatable& animatable, LifeToken owner);
    // Calls `fn` once after `seconds` while its owner lives and the handle is held.
    [[nodiscard]] Handle delayCall(double seconds, Callback<void()> fn);

    // Advances every animation added before this call; ones added meanwhile start next frame.
    void advanceTime(double seconds);
    // Drops every animation.
    void purge();
    bool contains(const Animatable* animatable) const;
    // The soonest of its animations' next changes, or nothing when none will change by itself.
    std::optional<double> secondsToNextChange() const;
    std::size_t size() const;

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Animatable> animatable;  // empty once removed
        LifeToken owner;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int depth = 0;
        void remove(std::uint64_t id);
        void compactIfIdle();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
