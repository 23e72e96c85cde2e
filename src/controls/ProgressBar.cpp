/*
 * Draws a framed bar that shrinks to nothing over a given time, changing colour on the way, and
 * raises the completion event at the end. initialise() must come first, since start() does nothing
 * without a bar. Each start begins from a full bar, and stop() refills it without raising the
 * event.
 */
#include "controls/ProgressBar.h"

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "events/AppEvent.h"
#include "utils/GameStyle.h"

namespace {
constexpr float kFrameLine = 1;
}  // namespace

ProgressBar::ProgressBar() { setName("progressBar"); }

void ProgressBar::initialise(int w, int h, int inset) {
    // Must precede removeChildren(): it drops the tween and refills the old bar while that bar
    // still exists.
    stop();
    removeChildren();
    _width = w;
    _height = h;
    _inset = inset;
    auto frame = std::make_unique<engine::QuadBatch>();
    frame->addQuad({0, 0, float(w), float(h)}, _innerColor);
    frame->addQuad({0, 0, float(w), kFrameLine}, 0xFFFFFF, GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({0, float(h) - kFrameLine, float(w), kFrameLine}, 0xFFFFFF,
                   GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({0, 0, kFrameLine, float(h)}, 0xFFFFFF, GameStyle::BAR_FRAME_ALPHA);
    frame->addQuad({float(w) - kFrameLine, 0, kFrameLine, float(h)}, 0xFFFFFF,
                   GameStyle::BAR_FRAME_ALPHA);
    addChild(std::move(frame));
    auto bar = std::make_unique<engine::Quad>(float(w - inset), float(h - inset), _startColor);
    // Half the inset on each side: with w 200 and inset 4 the bar is 196 wide and runs from 2 to
    // 198.
    bar->setPosition(inset / 2.0f, inset / 2.0f);
    bar->setName("progressBarInner");
    _bar = addChild(std::move(bar));
}

void ProgressBar::start(double time) {
    if (!_bar) return;
    // Drops a running tween and restores the full width, which the new one shrinks from.
    stop();
    _tween = std::make_shared<engine::Tween>(_bar, time);
    _tween->animate(engine::Tween::Property::Width, 0)
        .onUpdate({lifeToken(), [this] { updateColor(); }})
        .onComplete({lifeToken(), [this] { finish(); }});
    _shrink = clock().juggler().add(_tween, lifeToken());
}

void ProgressBar::stop() {
    _shrink.reset();
    _tween.reset();
    refill();
}

float ProgressBar::barWidth() const { return _bar ? _bar->width() : 0; }

std::uint32_t ProgressBar::barColor() const { return _bar ? _bar->color() : _startColor; }

void ProgressBar::refill() {
    if (!_bar) return;
    _bar->setWidth(float(_width - _inset));
    _bar->setColor(_startColor);
}

void ProgressBar::updateColor() {
    float width = _bar->width();
    // The limits are fractions of the outer width, smallest tested first: at width 200 the middle
    // colour starts below 132 and the end colour below 66.
    if (width < 0.33f * _width) {
        _bar->setColor(_endColor);
    } else if (width < 0.66f * _width) {
        _bar->setColor(_middleColor);
    }
}

void ProgressBar::finish() {
    // The white stays until the next refill().
    _bar->setColor(0xFFFFFF);
    // The run is over: drop it before telling the owner, who may start the bar again.
    _shrink.reset();
    _tween.reset();
    dispatchEventWith(AppEvent::COMPLETE);
}
