/*
 * Shows the time left for a question as a shrinking bar with the points still to be won on it.
 * start restores the full bar and runs a tween on its width; each update derives points and colour
 * from the tween's time, and the end calls the owner's callback. The _shrink handle keeps the
 * tween on the clock, and dropping it stops the shrinking.
 */
#include "views/gameView/QuestionTimerBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"
#include "views/BaseView.h"

namespace {
constexpr float kFrameLine = 1;
constexpr float kInsetShare = 0.2f;  // of the bar's height, around the inner bar
constexpr float kCounterMargin = 4;

// Halves go up, also below zero: 7.5 gives 8 and -2.5 gives -2.
int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }
}  // namespace

QuestionTimerBar::QuestionTimerBar(float width, float height, const std::string& counterFont,
                                   float counterSize, std::function<void()> onComplete)
    : _inset(height * kInsetShare), _onComplete(std::move(onComplete)) {
    setName("timerBar");
    // A bar 200 by 20 has an inset of 4, which leaves an inner bar of 192 by 12.
    _innerWidth = width - 2 * _inset;
    _innerHeight = height - 2 * _inset;
    auto addLine = [this](float x, float y, float w, float h) {
        auto line = std::make_unique<engine::Quad>(w, h, 0xFFFFFF);
        line->setPosition(x, y);
        line->setAlpha(GameStyle::BAR_FRAME_ALPHA);
        line->setTouchable(false);
        addChild(std::move(line));
    };
    addLine(0, 0, width, kFrameLine);
    addLine(0, height - kFrameLine, width, kFrameLine);
    addLine(0, 0, kFrameLine, height);
    addLine(width - kFrameLine, 0, kFrameLine, height);
    auto inner = std::make_unique<engine::Quad>(_innerWidth, _innerHeight, GREEN);
    inner->setPosition(_inset, _inset);
    inner->setName("timerBarInner");
    _inner = addChild(std::move(inner));
    auto counter =
        ViewHelper::getPreFormattedLabel(counterFont, counterSize, {}, 0xFFFFFF, "right");
    counter->setName("pointsCounter");
    _counter = addChild(std::move(counter));
    showPoints(0);
}

// 3 seconds into 12, with 10 points at stake, 2.5 are lost and the remaining 7.5 show as 8.
int QuestionTimerBar::pointsAt(double points, double elapsed, double total) {
    return roundHalfUp(points - BaseView::map(elapsed, 0, total, 0, points));
}

std::uint32_t QuestionTimerBar::colorAt(double elapsed, double total) {
    // Of 10 seconds, 2.9 gone leaves 71 percent and green, 3 gone leaves 70 and amber, 7.5 gone
    // leaves 25 and red. The total must not be 0.
    int left = roundHalfUp(100 * (1 - elapsed / total));
    if (left <= 25) return RED;
    if (left <= 70) return AMBER;
    return GREEN;
}

void QuestionTimerBar::start(double points, double seconds) {
    // Comes before the tween is made, so that the shrinking starts from the full width and no
    // earlier tween still runs.
    reset();
    _fullPoints = points;
    showPoints(roundHalfUp(points));
    _tween = std::make_shared<engine::Tween>(_inner, seconds);
    _tween->animate(engine::Tween::Property::Width, 0)
        .onUpdate({lifeToken(), [this] { update(); }})
        .onComplete({lifeToken(), [this] { finish(); }});
    _shrink = clock().juggler().add(_tween, lifeToken());
}

void QuestionTimerBar::reset() {
    stopShrink();
    _inner->setWidth(_innerWidth);
    _inner->setColor(GREEN);
    // The points stay the same, but the counter must move back to the end of the full bar.
    showPoints(_points);
}

// The tween is kept after a pause, a reset or the end, so the time can still be read then; it is 0
// before the first start.
double QuestionTimerBar::elapsedSeconds() const { return _tween ? _tween->currentTime() : 0; }

void QuestionTimerBar::pause() {
    if (_tween) _tween->setPaused(true);
    // Takes the tween off the clock as well, so the bar moves again only through a new start.
    _shrink.reset();
}

bool QuestionTimerBar::isRunning() const {
    return static_cast<bool>(_shrink) && _tween && !_tween->isComplete() && !_tween->paused() &&
           clock().isRunning();
}

std::uint32_t QuestionTimerBar::innerColor() const { return _inner->color(); }

void QuestionTimerBar::update() {
    double elapsed = _tween->currentTime();
    double total = _tween->totalTime();
    showPoints(pointsAt(_fullPoints, elapsed, total));
    _inner->setColor(colorAt(elapsed, total));
}

void QuestionTimerBar::finish() {
    // Done before the callback, so that a bar started anew from there keeps its own handle.
    stopShrink();
    if (_onComplete) _onComplete();
}

void QuestionTimerBar::stopShrink() { _shrink.reset(); }

void QuestionTimerBar::showPoints(int points) {
    // The empty check makes the first call write a text even if the points already match.
    if (points != _points || _counter->text().empty()) {
        _points = points;
        _counter->setText(std::to_string(points));
    }
    // Rides on the bar's right end while the bar is wider than the counter.
    float right = _inset + std::max(_inner->width(), _counter->width() + 2 * kCounterMargin);
    // With an inset of 4, an inner bar 100 wide and a counter 20 wide, right is 104 and the
    // counter sits at 80. Once the bar is narrower than 28, the counter stops at 8.
    _counter->setPosition(right - _counter->width() - kCounterMargin,
                          _inset + (_innerHeight - _counter->height()) / 2);
}
