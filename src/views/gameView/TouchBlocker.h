// An invisible sheet over a whole screen that takes every touch for a moment: an answer a
// power-up gave stays in view, untouched, before its feedback comes.
#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/Handle.h"

namespace engine {
class DisplayObject;
class LocalClock;
class Sprite;
}  // namespace engine
class BaseView;

class TouchBlocker {
public:
    // A blocker over the children of `on`, a part of `screen`, timed on `clock`.
    TouchBlocker(BaseView& screen, engine::Sprite& on, engine::LocalClock& clock)
        : _screen(screen), _on(on), _clock(clock) {}
    TouchBlocker(const TouchBlocker&) = delete;
    TouchBlocker& operator=(const TouchBlocker&) = delete;

    // Lays the sheet for `ms`, then takes it away and runs `then`.
    void holdThen(int ms, std::function<void()> then);
    // Takes the sheet away at once; `then` is dropped.
    void release();

private:
    BaseView& _screen;
    engine::Sprite& _on;
    engine::LocalClock& _clock;
    engine::DisplayObject* _sheet = nullptr;
    engine::Handle _hold;
};
