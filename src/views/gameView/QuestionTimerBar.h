// The timer bar of a question: a white frame, the inner bar that shrinks over the question's time
// and the points counter riding on its right end, which counts down from the level's points.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

namespace engine {
class Label;
class Quad;
class Tween;
}  // namespace engine

class QuestionTimerBar : public engine::Sprite {
public:
    static constexpr std::uint32_t GREEN = GameStyle::TIMER_GREEN;
    static constexpr std::uint32_t AMBER = GameStyle::TIMER_AMBER;
    static constexpr std::uint32_t RED = GameStyle::TIMER_RED;

    // `onComplete` runs once the bar is empty, never after a reset or a pause.
    QuestionTimerBar(float width, float height, const std::string& counterFont, float counterSize,
                     std::function<void()> onComplete);

    // Full again, counter at `points`, then shrinks to nothing over `seconds` of its clock.
    void start(double points, double seconds);
    // Full at once; a running shrink is dropped.
    void reset();
    // Holds the shrink where it stands for good.
    void pause();

    bool hasRun() const { return static_cast<bool>(_tween); }
    // Shrinking now: started, not done, and held neither by pause() nor by a paused clock.
    bool isRunning() const;
    int points() const { return _points; }
    // How far the last shrink got, in seconds: where it was held, or its whole time once done.
    double elapsedSeconds() const;
    std::uint32_t innerColor() const;

    // The counter and the colour at `elapsed` of `total` seconds, for `points` full points.
    static int pointsAt(double points, double elapsed, double total);
    static std::uint32_t colorAt(double elapsed, double total);

private:
    void update();
    void finish();
    void stopShrink();
    void showPoints(int points);

    float _innerWidth, _innerHeight, _inset;
    double _fullPoints = 0;
    int _points = 0;
    engine::Quad* _inner = nullptr;
    engine::Label* _counter = nullptr;
    std::function<void()> _onComplete;
    std::shared_ptr<engine::Tween> _tween;
    engine::Handle _shrink;
};
