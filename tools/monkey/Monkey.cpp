/*
 * Plays the game in a seeded loop: the chooser picks an action from the current stage, the action
 * is noted in the crash text, performed on the host, and the state read afterwards goes to the
 * invariant checks. The constructor wires host, driver, game and checks together, and run()
 * repeats the cycle until the virtual clock has covered the span or something breaks. Each state
 * read also sets the screen kind under which the frames that follow are filed. The crash text
 * lives at file level because a signal handler has no object to read it from.
 */
#include "Monkey.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "DriverApp.h"
#include "ScreenKind.h"
#include "engine/backends/headless/Driver.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/Services.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif

namespace {
// What a crash report prints, kept ready: a signal handler can only write it out.
std::string crashText;

constexpr const char* kResume = "resume";

// Uses write(), which may be called from a signal handler where stdio may not.
void onFatalSignal(int signal) {
    ssize_t ignored = write(STDERR_FILENO, crashText.data(), crashText.size());
    (void)ignored;
    // With the default action back in place, the raised signal ends the process with its usual
    // status instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashReport(void (*report)()) {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onFatalSignal);
#ifdef MONKEY_SANITIZED
    // An error the sanitizer finds ends the process by its own route and need not raise one of the
    // signals above, so the report is hooked in there too.
    __sanitizer_set_death_callback(report);
#else
    (void)report;
#endif
}

engine::RecordingAnalytics& recordingAnalytics() {
    // The cast gives null both for no service and for one of another class, so both cases throw.
    auto* analytics = dynamic_cast<engine::RecordingAnalytics*>(engine::services().analytics);
    if (!analytics) throw std::logic_error("the driver's analytics service records nothing");
    return *analytics;
}

// The control a tap at `point` goes to: "resume" when it lands anywhere on that button, else
// the nearest named object under the finger.
std::string controlAt(engine::Stage& stage, engine::Point point) {
    std::string nearest;
    // Climbs from the object hit towards the root. The walk goes on after a name is found, so a
    // named label inside the "resume" button still yields "resume". The result is empty when
    // nothing is hit or nothing on the way has a name.
    for (engine::DisplayObject* hit = stage.hitTest(point); hit; hit = hit->parent()) {
        if (hit->name() == kResume) return kResume;
        if (nearest.empty()) nearest = hit->name();
    }
    return nearest;
}
}  // namespace

Monkey::Monkey(const MonkeyOptions& options) : options_(options), chooser_(options.seed) {
    host_ = std::make_unique<engine::HeadlessHost>(720, 1280, options.startMs);
    driver_ = std::make_unique<engine::Driver>(*host_);
    engine::DriverOptions driverOptions;
    // The chooser and the driver share one seed, so a run repeats both from the same number.
    driverOptions.seed = options.seed;
    driverOptions.nowMs = options.startMs;
    game_ = installDriverApp(*host_, driverOptions, *driver_);
    invariants_ = std::make_unique<GameInvariants>(*host_, recordingAnalytics());
    if (options.drawPixels) {
        host_->drawFramesOn(&host_->renderer());
    } else {
        host_->drawFramesOn(&countingRenderer_);
    }
    // `frameKind_` is read when a frame arrives, not here: frames drawn during an action count for
    // the screen seen before it.
    host_->onFrame([this](const engine::FrameCost& cost) { frames_.add(frameKind_, cost); });
    installCrashReport(&Monkey::reportCrash);
}

// The frame costs and the counting renderer are declared after the host and so destroyed before
// it. Detaching both first keeps the host from holding on to dead members.
Monkey::~Monkey() {
    host_->onFrame(nullptr);
    host_->drawFramesOn(nullptr);
}

void Monkey::reportCrash() {
    ssize_t ignored = write(STDERR_FILENO, crashText.data(), crashText.size());
    (void)ignored;
}

nlohmann::json Monkey::state() { return driver_->execute("state"); }

// Counts state reads, not visits: three actions spent on one screen add three. A pop-up and the
// screen beneath it both count, but frames go to the topmost alone.
void Monkey::noteScreens(const nlohmann::json& state) {
    engine::Stage& stage = host_->stage();
    ++screensReached_[ScreenKind::underneath(state)];
    for (const std::string& over : ScreenKind::shownOver(stage)) ++screensReached_[over];
    frameKind_ = ScreenKind::current(state, stage);
}

// Must run before the action is performed, so that a crash inside it finds that action already as
// the last line of the text.
void Monkey::remember(const MonkeyAction& action) {
    lastActions_.push_back(action.describe());
    if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
    std::string text = "monkey: crashed with seed " + std::to_string(options_.seed) + " at step " +
                       std::to_string(step_) + "; the last actions:\n";
    for (const std::string& line : lastActions_) text += "  " + line + "\n";
    crashText = std::move(text);
}

void Monkey::tap(engine::Point point, std::string& hit) {
    // Looked up before the tap, which may remove or change the very object it lands on.
    hit = controlAt(host_->stage(), point);
    host_->tap(point);
}

void Monkey::perform(const MonkeyAction& action, std::string& hit) {
    switch (action.kind) {
        case MonkeyAction::Kind::Tap:
            tap(action.from, hit);
            break;
        case MonkeyAction::Kind::Drag:
            host_->drag(action.from, action.to, action.ms);
            break;
        case MonkeyAction::Kind::Back:
            host_->keyBack();
            break;
        case MonkeyAction::Kind::FocusLostAndGained:
            host_->loseFocus();
            // The time away passes between losing and regaining focus, so the game lives through
            // it unfocused.
            host_->advance(action.ms);
            host_->gainFocus();
            break;
        case MonkeyAction::Kind::Wait:
            host_->advance(action.ms);
            break;
    }
    // Follows every kind of action, giving the game its pause to react before the state is read.
    host_->advance(action.pauseMs);
}

nlohmann::json Monkey::run() {
    const double startMs = host_->clock().nowMs();
    const double spanMs = options_.virtualMinutes * 60'000;
    nlohmann::json current = state();
    noteScreens(current);
    invariants_->before(current);
    // The clock is compared between actions only, so the last one may run past the span. Three
    // virtual minutes are 180,000 ms.
    while (host_->clock().nowMs() - startMs < spanMs) {
        MonkeyAction action = chooser_.next(host_->stage());
        ++step_;
        remember(action);
        // Stays empty for everything but a tap.
        std::string hit;
        try {
            perform(action, hit);
        } catch (const std::exception& error) {
            // An exception that escapes the game becomes an ordinary report; fatal signals take
            // the handler's way instead.
            return report(BrokenInvariant{"no crash", std::string("escaped: ") + error.what()});
        }
        if (host_->app().nativeStage().exitRequested()) {
            return report(BrokenInvariant{"no crash", "the game asked to exit"});
        }
        current = state();
        noteScreens(current);
        if (auto broken = invariants_->after(action, hit, current)) return report(broken);
        // The same state closes one action and opens the next, so nothing happens between the two
        // checks.
        invariants_->before(current);
    }
    return report(std::nullopt);
}

nlohmann::json Monkey::report(const std::optional<BrokenInvariant>& broken) const {
    nlohmann::json out = {
        {"ok", !broken},
        {"seed", options_.seed},
        {"virtualMinutes", (host_->clock().nowMs()) / 60'000},
        {"actions", step_},
        {"invariantsChecked", invariants_->checked()},
        {"homeReturnsCompared", invariants_->homeReturns()},
        {"screensReached", screensReached_},
        {"renderer", options_.drawPixels ? "software" : "counting"},
        {"frames", frames_.summary()},
    };
    // The run stops at the step that broke, so "step" equals "actions" here.
    if (broken) {
        out["step"] = step_;
        out["invariant"] = broken->invariant;
        out["detail"] = broken->detail;
        out["lastActions"] = lastActions_;
    }
    return out;
}
