// The timer bar of a timed puzzle or question: a white frame whose inner bar drains from full
// width to nothing, green while much time is left, then amber, then red. The drain is a tween on
// its clock, so the app's pause holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

namespace engine {
class Quad;
class Tween;
}  // namespace engine

class TimerBar : public engine::Sprite {
public:
    static constexpr std::uint32_t GREEN = GameStyle::TIMER_GREEN;
    static constexpr std::uint32_t AMBER = GameStyle::TIMER_AMBER;
    static constexpr std::uint32_t RED = GameStyle::TIMER_RED;

    // The colour for the share of time left (0 to 1), taken to a whole percent, halves up:
    // green above 70, amber from 70 down to 26, red at 25 and below.
    static std::uint32_t colorFor(double shareLeft);

    TimerBar(float width, float height);

    // Runs when the bar has drained; not after a pause or reset.
    void setOnEmpty(std::function<void()> onEmpty) { _onEmpty = std::move(onEmpty); }

    // Refills the bar and drains it over `seconds`.
    void start(double seconds);
    // Holds the bar where it stands; it will not drain further nor report empty.
    void pause();
    // Full again and stopped.
    void reset();

    bool isRunning() const { return static_cast<bool>(_drain); }
    // The inner bar's share of its full width (1 full, 0 empty), and its colour.
    float fill() const;
    std::uint32_t barColor() const;

private:
    void stopDrain();
    void update();
    void drained();

    float _innerWidth;
    engine::Quad* _bar = nullptr;
    std::shared_ptr<engine::Tween> _tween;
    engine::Handle _drain;
    std::function<void()> _onEmpty;
};
