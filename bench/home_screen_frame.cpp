// Ten seconds of the home screen, still but for its blinking hint, drawn frame by frame by
// the headless software renderer into its kept picture as the window draws it. Reports the pixels
// rasterised and the frames drawn per second of virtual time, and main-thread CPU time per frame.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"

namespace {

void BM_FrameOfTheHomeScreen(benchmark::State& state) {
    bench::HeadlessGame home;
    home.host.advance(3000);
    home.startDrawing();
    // The first frame is drawn whole; the figures are of the frames after it.
    home.host.advance(bench::kFrameMs);
    home.tally = {};
    for (auto _ : state) home.host.advance(bench::kFrameMs);
    const bench::FrameTally& tally = home.tally;
    state.counters["pixels_per_second"] = tally.pixelsPerSecond();
    state.counters["drawn_frames_per_second"] = tally.drawn / tally.seconds();
    state.counters["pixels_per_drawn_frame"] =
        tally.drawn > 0 ? static_cast<double>(tally.pixels) / tally.drawn : 0;
    state.counters["cpu_ms_per_frame"] = tally.cpuMsPerFrame();
}
// Ten seconds: the hint blinks for its first 160 s only.
BENCHMARK(BM_FrameOfTheHomeScreen)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
