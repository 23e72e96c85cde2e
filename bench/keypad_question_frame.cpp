// One frame of a running keypad question: the Addition screen with its timer bar shrinking and
// its points counter changing, drawn by the headless software renderer into its kept picture.
// Reports draw calls, heap allocations, main-thread CPU time per frame and the pixels rasterised
// per second of virtual time.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "models/AppModel.h"
#include "models/UserDataModel.h"
#include "views/App.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {

// The hour-glass refills the bar well before the question's 10 s run out.
constexpr int kFramesPerRefill = 480;

struct RunningQuestion : bench::HeadlessGame {
    RunningQuestion() {
        host.advance(500);
        game.root().homeHandler(*AppModel::getInstance().getSubjectWithID(SubjectVO::SUB_ADD));
        host.advance(200);
        host.tap("playButton");
        for (int ms = 0; ms < 10000 && !questionRuns(); ms += 10) host.advance(10);
        UserDataModel::getInstance().addBonus(1000000, UserDataModel::BONUS_HOUR_GLASS);
        startDrawing();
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
    for (int i = 0; i < 30; ++i) question.host.advance(bench::kFrameMs);
    question.tally = {};
    long allocated = 0;
    long before = bench::allocations.load();
    int sinceRefill = 0;
    for (auto _ : state) {
        question.host.advance(bench::kFrameMs);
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
    const bench::FrameTally& tally = question.tally;
    state.counters["draw_calls"] = tally.drawCalls;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / tally.countedFrames();
    state.counters["cpu_ms_per_frame"] = tally.cpuMsPerFrame();
    state.counters["pixels_per_second"] = tally.pixelsPerSecond();
    state.counters["still_running"] = question.questionRuns() ? 1 : 0;
}
BENCHMARK(BM_FrameOfARunningKeypadQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
