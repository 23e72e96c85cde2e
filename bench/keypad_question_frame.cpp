// One frame of a running keypad question: the Addition screen with its timer bar shrinking and
// its points counter changing, drawn by the headless software renderer into its kept picture.
// Reports draw calls, heap allocations, main-thread CPU time per frame and the pixels rasterised
// per second of virtual time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "AllocationCounter.h"
#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "models/AppModel.h"
#include "models/UserDataModel.h"
#include "views/App.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// The hour-glass refills the bar well before the question's 10 s run out.
constexpr int kFramesPerRefill = 480;

// The benchmark runs from the build tree, whose asset folder the build names.
bool useBuiltAssets() { return setenv("PINDO_MATHS_ASSET_DIR", MATHSAPP_ASSET_DIR, 0) == 0; }

struct RunningQuestion {
    bool assets = useBuiltAssets();
    engine::HeadlessHost host{720, 1280, 1798000000000};
    engine::HeadlessServices services{host.clock(), engine::HeadlessServiceOptions{}};
    MathsApp game{host.app()};
    int frames = 0;
    int drawCalls = 0;
    std::int64_t pixels = 0;
    double cpuMs = 0;

    RunningQuestion() {
        host.advance(500);
        game.root().homeHandler(*AppModel::getInstance().getSubjectWithID(SubjectVO::SUB_ADD));
        host.advance(200);
        host.tap("playButton");
        for (int ms = 0; ms < 10000 && !questionRuns(); ms += 10) host.advance(10);
        UserDataModel::getInstance().addBonus(1000000, UserDataModel::BONUS_HOUR_GLASS);
        host.drawFramesOn(&host.renderer());
        host.onFrame([this](const engine::FrameCost& cost) {
            ++frames;
            cpuMs += cost.cpuMs;
            pixels += cost.pixels;
            if (cost.drawn) drawCalls = cost.drawCalls;
        });
    }
    bool questionRuns() {
        GameViewBase* screen = GameLauncher::getInstance().gameView();
        return screen && screen->timerBar() && screen->timerBar()->isRunning();
    }
};

void BM_FrameOfARunningKeypadQuestion(benchmark::State& state) {
    RunningQuestion question;
    if (!question.questionRuns()) {
        state.SkipWithError("no question is running");
        return;
    }
    // Settle: the batch's vectors grow to their steady size.
    for (int i = 0; i < 30; ++i) question.host.advance(kFrameMs);
    question.frames = 0;
    question.cpuMs = 0;
    question.pixels = 0;
    long allocated = 0;
    long before = bench::allocations.load();
    int sinceRefill = 0;
    for (auto _ : state) {
        question.host.advance(kFrameMs);
        if (++sinceRefill == kFramesPerRefill) {
            state.PauseTiming();
            allocated += bench::allocations.load() - before;
            question.host.tap("hourglass");
            sinceRefill = 0;
            before = bench::allocations.load();
            state.ResumeTiming();
        }
    }
    allocated += bench::allocations.load() - before;
    const double frames = question.frames > 0 ? question.frames : 1;
    state.counters["draw_calls"] = question.drawCalls;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    state.counters["cpu_ms_per_frame"] = question.cpuMs / frames;
    state.counters["pixels_per_second"] =
        static_cast<double>(question.pixels) / (frames * kFrameMs / 1000.0);
    state.counters["still_running"] = question.questionRuns() ? 1 : 0;
}
BENCHMARK(BM_FrameOfARunningKeypadQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
