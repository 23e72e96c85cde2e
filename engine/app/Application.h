// The main loop's state, shared by every backend: the native stage, the display stage, the
// timers and the juggler, advanced one frame at a time. Every key-down of the native stage is
// raised on the display stage too, so controls on it can answer keys. Backends own one, feed it
// input and time, and draw what it collects. It fills the process's service registry while it
// lives.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Juggler.h"
#include "engine/animation/LocalClock.h"
#include "engine/app/NativeStage.h"
#include "engine/display/Stage.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Timers.h"

namespace engine {

class Application {
public:
    // The stage starts at half the native size with a viewport over the whole native size.
    Application(Clock& clock, int nativeWidth, int nativeHeight);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& clock() { return clock_; }
    Timers& timers() { return timers_; }
    Juggler& juggler() { return juggler_; }
    // The stage's clock, at the top of the clocks of the scene; never paused.
    LocalClock& stageClock() { return stageClock_; }
    Stage& stage() { return *stage_; }
    NativeStage& nativeStage() { return nativeStage_; }
    RenderBatch& batch() { return batch_; }

    // A stopped display layer neither renders nor advances the juggler and the stage's clock;
    // timers still fire.
    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    // Fires the timers due by the clock's now and lets the sound, analytics and advertising
    // services deliver what they have for the main thread.
    void runTimers();
    // One frame at the clock's now: due timers, then the stage's clock and the juggler by the
    // time since the last frame (clamped to 0.25 s so a stall does not make animations jump), then
    // disposal.
    void frame();
    // Fires the due timers while the display layer sleeps (focus lost): no frame, and the time
    // slept does not count towards the next frame's animation step.
    void tickAsleep();
    // Collects the stage's quads into batch(); true when they make another picture than the
    // one `renderer` last drew, which the caller then draws there where damage() says. False
    // while stopped.
    bool collectChanges(const Renderer& renderer);
    // What the frame collected last must draw again: the whole picture or some rectangles.
    const Damage& damage() const { return damage_.damage(); }
    // The drawn picture is gone (a resize, a lost GPU, an uncovered window): the next frame is
    // drawn whole whatever it holds.
    void redrawNeeded() { damage_.forget(); }

    // When, on the clock, the next frame may show anything new without input: now while an
    // animation changes every frame, else the next timer or delayed animation step; nothing
    // when only input can change the picture.
    std::optional<double> nextChangeMs() const;
    // Called on waking from a still spell, before the input that woke it: delayed animations
    // catch up on the time slept, and what the input starts runs from now.
    void wake();

private:
    void advanceAnimations(double seconds);

    Clock& clock_;
    Timers timers_;
    Juggler juggler_;
    LocalClock stageClock_{clock_, timers_};
    NativeStage nativeStage_;
    std::unique_ptr<Stage> stage_;
    RenderBatch batch_;
    DamageTracker damage_;
    Handle keysToStage_;
    bool running_ = true;
    double lastFrameMs_;
};

}  // namespace engine
