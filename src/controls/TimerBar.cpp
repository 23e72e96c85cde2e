/*
 * Drains an inner bar by tweening its width to 0 and recolours it on each tween update. start()
 * refills the bar, builds the tween and hands it to the clock's juggler, keeping the returned
 * handle in _drain. Pausing, resetting and reaching the end all pass through stopDrain(), so the
 * tween and its handle are dropped together.
 */
#include "controls/TimerBar.h"

#include <cmath>

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "utils/GameStyle.h"

namespace {
constexpr float kFrameLine = 1;
// The drained part of the bar stays faintly visible, so a child sees how much time there was.
constexpr float kTrackAlpha = 0.25f;
constexpr float kInset = 3;
}  // namespace

std::uint32_t TimerBar::colorFor(double shareLeft) {
    // Rounding comes before the limits: a share of 0.704 becomes 70 and is amber, while 0.706
    // becomes 71 and is green.
    const double percent = std::floor(100 * shareLeft + 0.5);
    if (percent <= 25) return RED;
    if (percent <= 70) return AMBER;
    return GREEN;
}

TimerBar::TimerBar(float width, float height) : _innerWidth(width - 2 * kInset) {
    setName("timerBar");
    auto frame = std::make_unique<engine::QuadBatch>();
    frame->addQuad({0, 0, width, height}, 0xFFFFFF, kTrackAlpha);
    frame->addQuad({0, 0, width, kFrameLine}, 0xFFFFFF, GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({0, height - kFrameLine, width, kFrameLine}, 0xFFFFFF,
                   GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({0, 0, kFrameLine, height}, 0xFFFFFF, GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({width - kFrameLine, 0, kFrameLine, height}, 0xFFFFFF,
                   GameStyle::BAR_FRAME_ALPHA);
    addChild(std::move(frame));
    auto bar = std::make_unique<engine::Quad>(_innerWidth, height - 2 * kInset, GREEN);
    bar->setPosition(kInset, kInset);
    bar->setName("timerBarInner");
    _bar = addChild(std::move(bar));
}

void TimerBar::start(double seconds) {
    // The tween shrinks the bar from the width it has, so the bar must be full again, and any
    // earlier run dropped, before a new one is built.
    reset();
    _tween = std::make_shared<engine::Tween>(_bar, seconds);
    _tween->animate(engine::Tween::Property::Width, 0)
        .onUpdate({lifeToken(), [this] { update(); }})
        .onComplete({lifeToken(), [this] { drained(); }});
    _drain = clock().juggler().add(_tween, lifeToken());
}

void TimerBar::pause() { stopDrain(); }

void TimerBar::reset() {
    stopDrain();
    _bar->setWidth(_innerWidth);
    _bar->setColor(GREEN);
}

float TimerBar::fill() const { return _bar->width() / _innerWidth; }

std::uint32_t TimerBar::barColor() const { return _bar->color(); }

void TimerBar::stopDrain() {
    _drain.reset();
    _tween.reset();
}

// The tween reports the share of time gone, so at progress 0.8 the share left is 0.2, which is
// red.
void TimerBar::update() { _bar->setColor(colorFor(1 - _tween->progress())); }

void TimerBar::drained() {
    // The run is over: drop it before telling the owner, who may start the bar again.
    stopDrain();
    if (_onEmpty) _onEmpty();
}
