// Moves properties of a display object linearly from their values at the start to given ones.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/runtime/Callback.h"

namespace engine {

class DisplayObject;

class Tween : public Animatable {
public:
    enum class Property { X, Y, Alpha, ScaleX, ScaleY, Width, Height, Rotation };

    // `target` is not owned; if it dies first the tween completes without further callbacks.
    Tween(DisplayObject* target, double seconds);

    Tween& animate(Property property, float endValue);
    Tween& moveTo(float x, float y);
    Tween& fadeTo(float alpha) { return animate(Property::Alpha, alpha); }
    Tween& scaleTo(float scale);
    // Seconds before the tween starts; start values are read when it starts.
    Tween& setDelay(double seconds);
    // How often it runs (1 by default); 0 repeats for ever. Each run starts from the values read
    // at the start of the first.
    Tween& setRepeatCount(int count);
    // Called once, when the first run starts after the delay.
    Tween& onStart(Callback<void()> fn);
    Tween& onUpdate(Callback<void()> fn);
    Tween& onRepeat(Callback<void()> fn);
    Tween& onComplete(Callback<void()> fn);

    // A paused tween stands still, its elapsed time kept, until unpaused.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    // Seconds since the tween started (after its delay) in the current run.
    double currentTime() const { return currentTime_ < 0 ? 0 : currentTime_; }
    double totalTime() const { return totalTime_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }
    // Progress of the current run in [0, 1].
    double progress() const;
    DisplayObject* target() const;

    void advanceTime(double seconds) override;
    bool isComplete() const override { return complete_; }
    // Its delay's rest while the delay runs; every frame once it runs.
    std::optional<double> secondsToNextChange() const override;

private:
    struct Channel {
        Property property;
        float start;
        float end;
    };
    // Marks the tween complete when its target has died.
    bool targetGone();
    void begin();
    void finishRun();
    void apply(double ratio);
    float read(Property property) const;
    void write(Property property, float value);

    DisplayObject* target_;
    LifeToken targetAlive_;
    double totalTime_;
    double delay_ = 0;
    double currentTime_ = 0;  // negative while the delay runs
    int repeatCount_ = 1;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    std::vector<Channel> channels_;
    Callback<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace engine
