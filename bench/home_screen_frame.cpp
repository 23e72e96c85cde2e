// Ten seconds of the home screen, still but for its blinking hint, drawn frame by frame by
// the headless software renderer into its kept picture as the window draws it. Reports the pixels
// rasterised and the frames drawn per second of virtual time, and main-thread CPU time per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/sdl/SdlRenderer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// The benchmark runs from the build tree, whose asset folder the build names.
bool useBuiltAssets() { return setenv("PINDO_MATHS_ASSET_DIR", MATHSAPP_ASSET_DIR, 0) == 0; }

struct Home {
    bool assets = useBuiltAssets();
    engine::HeadlessHost host{720, 1280, 1798000000000};
    engine::HeadlessServices services{host.clock(), engine::HeadlessServiceOptions{}};
    MathsApp game{host.app()};
    int frames = 0;
    int drawn = 0;
    std::int64_t pixels = 0;
    double cpuMs = 0;

    Home() {
        host.advance(3000);
        host.drawFramesOn(&host.renderer());
        host.onFrame([this](const engine::FrameCost& cost) {
            ++frames;
            cpuMs += cost.cpuMs;
            drawn += cost.drawn ? 1 : 0;
            pixels += cost.pixels;
        });
    }
};

void BM_FrameOfTheHomeScreen(benchmark::State& state) {
    Home home;
    // The first frame is drawn whole; the figures are of the frames after it.
    home.host.advance(kFrameMs);
    home.frames = home.drawn = 0;
    home.pixels = 0;
    home.cpuMs = 0;
    for (auto _ : state) home.host.advance(kFrameMs);
    const double frames = home.frames > 0 ? home.frames : 1;
    const double seconds = frames * kFrameMs / 1000.0;
    state.counters["pixels_per_second"] = static_cast<double>(home.pixels) / seconds;
    state.counters["drawn_frames_per_second"] = home.drawn / seconds;
    state.counters["pixels_per_drawn_frame"] =
        home.drawn > 0 ? static_cast<double>(home.pixels) / home.drawn : 0;
    state.counters["cpu_ms_per_frame"] = home.cpuMs / frames;
}
// Ten seconds: the hint blinks for its first 160 s only.
BENCHMARK(BM_FrameOfTheHomeScreen)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
