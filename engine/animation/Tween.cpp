/*
 * Runs a linear change of display properties on a single clock, `currentTime_`, which is negative
 * during the delay and goes from 0 to the total time in each run. Each advance moves the clock,
 * reads the start values when the first run begins, writes the interpolated values and then
 * repeats or completes. Callbacks can destroy the target, so its life token is checked again
 * before the target is touched after one.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace engine {

// The lower bound keeps the divisions by the total time valid and makes every run use up some
// time, so the loop in advanceTime ends.
Tween::Tween(DisplayObject* target, double seconds)
    : target_(target),
      targetAlive_(target ? target->lifeToken() : LifeToken{}),
      totalTime_(std::max(seconds, 0.0001)) {}

Tween& Tween::animate(Property property, float endValue) {
    // The start of 0 is a placeholder until begin() reads the real value.
    channels_.push_back({property, 0, endValue});
    return *this;
}

Tween& Tween::moveTo(float x, float y) { return animate(Property::X, x).animate(Property::Y, y); }

Tween& Tween::scaleTo(float scale) {
    return animate(Property::ScaleX, scale).animate(Property::ScaleY, scale);
}

Tween& Tween::setDelay(double seconds) {
    // Replaces the old delay and keeps the time already elapsed: a delay of 2 puts the clock at
    // -2, and changing it to 0.5 gives -2 + 2 - 0.5 = -0.5.
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    repeatCount_ = count;
    return *this;
}

Tween& Tween::onStart(Callback<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(Callback<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::onRepeat(Callback<void()> fn) {
    onRepeat_ = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(Callback<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

double Tween::progress() const { return std::clamp(currentTime() / totalTime_, 0.0, 1.0); }

DisplayObject* Tween::target() const { return isAlive(targetAlive_) ? target_ : nullptr; }

// A tween made without a target never counts as gone: it runs as a plain timer with callbacks.
bool Tween::targetGone() {
    if (!target_ || isAlive(targetAlive_)) return false;
    complete_ = true;
    return true;
}

std::optional<double> Tween::secondsToNextChange() const {
    if (complete_ || paused_) return std::nullopt;
    return currentTime_ < 0 ? -currentTime_ : 0.0;
}

void Tween::advanceTime(double seconds) {
    if (complete_ || paused_ || seconds <= 0) return;
    // Time left over at the end of a run carries into the next one, so repeats keep exact time.
    double remaining = seconds;
    while (remaining > 0 && !complete_ && !targetGone()) {
        // Includes what is left of the delay: at -1 with a total of 0.5, the end is 1.5 seconds
        // away.
        double toEnd = totalTime_ - currentTime_;
        if (remaining >= toEnd) {
            currentTime_ = totalTime_;
            // For example, at 0.4 of 0.5 an advance of 0.25 uses 0.1 to finish the run and leaves
            // 0.15 for the next.
            remaining -= toEnd;
        } else {
            currentTime_ += remaining;
            remaining = 0;
        }
        // Still in the delay, so nothing is read or written yet.
        if (currentTime_ <= 0) return;
        if (!started_) begin();
        if (targetGone()) return;
        apply(currentTime_ / totalTime_);
        onUpdate_();
        // The end of a run sets the clock to exactly the total time, so this comparison needs no
        // tolerance.
        if (currentTime_ < totalTime_) return;
        finishRun();
    }
}

void Tween::finishRun() {
    if (repeatCount_ == 0 || repeatCount_ > 1) {
        // A count of 3 goes to 2, then 1, and the third run completes; 0 is never lowered.
        if (repeatCount_ > 1) --repeatCount_;
        // Back to 0 and not to the negative delay, so the delay comes before the first run only.
        currentTime_ = 0;
        if (targetGone()) return;
        for (Channel& c : channels_) write(c.property, c.start);
        onRepeat_();
        return;
    }
    // Set before the callback, which therefore already sees the tween as complete.
    complete_ = true;
    onComplete_();
}

void Tween::begin() {
    started_ = true;
    // Read before `onStart_` runs, so what that callback does to the target does not shift the
    // start values.
    for (Channel& c : channels_) c.start = read(c.property);
    onStart_();
}

void Tween::apply(double ratio) {
    for (const Channel& c : channels_) {
        // From 10 to 30 at a ratio of 0.25 this writes 15.
        write(c.property, c.start + static_cast<float>(ratio) * (c.end - c.start));
    }
}

float Tween::read(Property property) const {
    if (!target_) return 0;
    switch (property) {
        case Property::X:
            return target_->x();
        case Property::Y:
            return target_->y();
        case Property::Alpha:
            return target_->alpha();
        case Property::ScaleX:
            return target_->scaleX();
        case Property::ScaleY:
            return target_->scaleY();
        case Property::Width:
            return target_->width();
        case Property::Height:
            return target_->height();
        case Property::Rotation:
            return target_->rotation();
    }
    return 0;
}

void Tween::write(Property property, float value) {
    if (!target_) return;
    switch (property) {
        case Property::X:
            target_->setX(value);
            break;
        case Property::Y:
            target_->setY(value);
            break;
        case Property::Alpha:
            target_->setAlpha(value);
            break;
        case Property::ScaleX:
            target_->setScaleX(value);
            break;
        case Property::ScaleY:
            target_->setScaleY(value);
            break;
        case Property::Width:
            target_->setWidth(value);
            break;
        case Property::Height:
            target_->setHeight(value);
            break;
        case Property::Rotation:
            target_->setRotation(value);
            break;
    }
}

}  // namespace engine
