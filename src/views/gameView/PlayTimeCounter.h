// Counts the seconds a game screen is played towards today's play, for the grown-ups' daily
// limit. Time counts on the screen's clock, so an app in the background or paused adds nothing.
// What it counted is written every WRITE_EVERY_SECONDS and when it goes.
#pragma once

#include <memory>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"

namespace engine {
class DelayedCall;
class LocalClock;
}  // namespace engine

class PlayTimeCounter {
public:
    static constexpr int WRITE_EVERY_SECONDS = 15;

    explicit PlayTimeCounter(engine::LocalClock& clock);
    ~PlayTimeCounter();
    PlayTimeCounter(const PlayTimeCounter&) = delete;
    PlayTimeCounter& operator=(const PlayTimeCounter&) = delete;

private:
    void tick();

    int _unwritten = 0;
    std::shared_ptr<engine::DelayedCall> _second;
    engine::Handle _run;
    engine::Lifetime _lifetime;
};
