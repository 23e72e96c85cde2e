/*
 * Drives timers, services and animations from one clock and works out when the next frame is worth
 * drawing. The methods are tied together by lastFrameMs_: frame(), tickAsleep() and wake() each
 * move it to the present, so the next animation step is measured from there, and nextChangeMs()
 * counts animation delays from it. Each of the three also disposes of what is pending after its
 * callbacks have run.
 */
#include "engine/app/Application.h"

#include <algorithm>

#include "engine/runtime/Advertising.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Sound.h"
#include "engine/runtime/UncaughtErrors.h"

namespace engine {

Application::Application(Clock& clock, int nativeWidth, int nativeHeight)
    : clock_(clock),
      timers_(clock),
      nativeStage_(nativeWidth, nativeHeight),
      stage_(std::make_unique<Stage>(nativeWidth / 2.0f, nativeHeight / 2.0f)),
      lastFrameMs_(clock.nowMs()) {
    stage_->setViewport({0, 0, static_cast<float>(nativeWidth), static_cast<float>(nativeHeight)});
    stage_->setClock(&stageClock_);
    Services& s = services();
    s.clock = &clock_;
    s.timers = &timers_;
    s.juggler = &juggler_;
    s.stage = stage_.get();
    keysToStage_ = nativeStage_.addEventListener(kEventKeyDown, [this](Event& event) {
        auto* key = dynamic_cast<KeyboardEvent*>(&event);
        if (!key) return;
        // The display stage gets an event of its own, so a prevented default must be copied back
        // by hand for the native stage to learn of it.
        KeyboardEvent onStage(key->keyCode());
        stage_->dispatchEvent(onStage);
        if (onStage.isDefaultPrevented()) key->preventDefault();
    });
}

Application::~Application() {
    // The stage's objects may still hold handles on the timers and juggler: they go first.
    stage_.reset();
    // Must run in this body, while the timers and juggler members still exist.
    disposePending();
    Services& s = services();
    if (s.timers == &timers_) s.timers = nullptr;
    if (s.juggler == &juggler_) s.juggler = nullptr;
    s.stage = nullptr;
}

void Application::runTimers() {
    timers_.runDue(clock_.nowMs());
    // Sound ends, analytics replies and advertising events arrive here, on the main thread.
    Services& s = services();
    if (s.sound) guarded([&] { s.sound->update(); });
    if (s.analytics) guarded([&] { s.analytics->update(); });
    if (s.advertising) guarded([&] { s.advertising->update(); });
    disposePending();
}

void Application::frame() {
    runTimers();
    double now = clock_.nowMs();
    // A 16 ms gap gives 0.016 s, a 2 s stall only 0.25 s, and a clock that went back gives 0. The
    // time cut off is dropped, since lastFrameMs_ moves to now regardless.
    double seconds = std::clamp((now - lastFrameMs_) / 1000.0, 0.0, 0.25);
    lastFrameMs_ = now;
    if (running_) advanceAnimations(seconds);
    disposePending();
}

void Application::tickAsleep() {
    runTimers();
    lastFrameMs_ = clock_.nowMs();
}

bool Application::collectChanges(const Renderer& renderer) {
    if (!running_) return false;
    stage_->renderFrame(batch_);
    damage_.setPixelGrid(renderer.pixelGrid());
    return damage_.collect(batch_, stage_->color(), nativeStage_.width(), nativeStage_.height());
}

std::optional<double> Application::nextChangeMs() const {
    std::optional<double> next = timers_.nextDueMs();
    if (!running_) return next;
    for (std::optional<double> animation :
         {stageClock_.secondsToNextChange(), juggler_.secondsToNextChange()}) {
        if (!animation) continue;
        // Animations stand at lastFrameMs_, not at now. With that at 1000, a delay of 0.5 s is due
        // at 1500, but a timer due at 1200 wins.
        double due = lastFrameMs_ + *animation * 1000.0;
        if (!next || due < *next) next = due;
    }
    return next;
}

// The stage's clock first, so what a juggler callback starts on a clock begins next frame.
void Application::advanceAnimations(double seconds) {
    stageClock_.advanceTime(seconds);
    juggler_.advanceTime(seconds);
}

// Unlike frame() it sets no upper limit on the step, so a delay that ran out during the sleep is
// fully counted. It fires no timers.
void Application::wake() {
    double now = clock_.nowMs();
    // Nothing that changes every frame ran meanwhile, so one long step is exact.
    if (running_) advanceAnimations(std::max((now - lastFrameMs_) / 1000.0, 0.0));
    lastFrameMs_ = now;
    disposePending();
}

}  // namespace engine
