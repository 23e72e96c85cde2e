// The "faster" banner over the feedback panel when a right answer passes a speed-up mark: a
// sheet in the game's colour with the word dropping from above to its middle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"

namespace engine {
class LocalClock;
class Sprite;
class Tween;
}  // namespace engine

class FasterBanner {
public:
    static constexpr float WORD_SIZE = 30;
    static constexpr double DROP_SECONDS = 0.5;

    FasterBanner() = default;
    FasterBanner(const FasterBanner&) = delete;
    FasterBanner& operator=(const FasterBanner&) = delete;

    // Lays the banner over `panel` and drops the word on `clock`; `landed` runs when it is in
    // place.
    void drop(engine::Sprite& panel, std::uint32_t color, engine::LocalClock& clock,
              engine::Callback<void()> landed);
    // Takes the banner away, if there is one.
    void remove();
    // Stops the drop; the banner goes with the panel.
    void stop() { _drop.reset(); }

private:
    engine::Sprite* _banner = nullptr;
    std::shared_ptr<engine::Tween> _tween;
    engine::Handle _drop;
};
