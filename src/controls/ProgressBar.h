// A self-contained time bar: the inner bar shrinks from full width to nothing over a given time,
// turning from the start colour to the middle and end colours, and raises "complete" at the end.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

namespace engine {
class Quad;
class Tween;
}  // namespace engine

class ProgressBar : public engine::Sprite {
public:
    ProgressBar();

    // Colours take effect at the next initialise().
    void setStartColor(std::uint32_t color) { _startColor = color; }
    void setMiddleColor(std::uint32_t color) { _middleColor = color; }
    void setEndColor(std::uint32_t color) { _endColor = color; }
    void setInnerColor(std::uint32_t color) { _innerColor = color; }

    // Builds a w by h box framed in white with the inner bar, (w - inset) by (h - inset), centred.
    void initialise(int w, int h, int inset);
    // Refills the bar and shrinks it to nothing over `time` seconds of its clock.
    void start(double time);
    // Cancels a run; the bar is full again and "complete" will not come.
    void stop();

    bool isRunning() const { return static_cast<bool>(_shrink); }
    // The inner bar's current width and colour.
    float barWidth() const;
    std::uint32_t barColor() const;

private:
    void refill();
    void updateColor();
    void finish();

    std::uint32_t _startColor = GameStyle::TIMER_GREEN;
    std::uint32_t _middleColor = GameStyle::TIMER_AMBER;
    std::uint32_t _endColor = GameStyle::TIMER_RED;
    std::uint32_t _innerColor = 0xFFFFFF;
    int _width = 0;
    int _height = 0;
    int _inset = 0;
    engine::Quad* _bar = nullptr;
    std::shared_ptr<engine::Tween> _tween;
    engine::Handle _shrink;
};
