// The whole game on the headless host with the built assets, drawing its frames through the
// software renderer into its kept picture as the window draws them, and the tally of those frames
// that the frame benchmarks report.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/sdl/SdlRenderer.h"

namespace bench {

constexpr double kFrameMs = 1000.0 / 60.0;

struct FrameTally {
    int frames = 0;
    int drawn = 0;
    int drawCalls = 0;
    std::int64_t pixels = 0;
    double cpuMs = 0;

    void add(const engine::FrameCost& cost) {
        ++frames;
        cpuMs += cost.cpuMs;
        pixels += cost.pixels;
        if (!cost.drawn) return;
        ++drawn;
        drawCalls = cost.drawCalls;
    }
    // Frames come every kFrameMs of virtual time; at least one, so a rate is never a division by 0.
    double seconds() const { return countedFrames() * kFrameMs / 1000.0; }
    double countedFrames() const { return frames > 0 ? frames : 1; }
    double pixelsPerSecond() const { return static_cast<double>(pixels) / seconds(); }
    double cpuMsPerFrame() const { return cpuMs / countedFrames(); }
};

// The benchmark runs from the build tree, whose asset folder the build names.
inline bool useBuiltAssets() { return setenv("PINDO_MATHS_ASSET_DIR", MATHSAPP_ASSET_DIR, 0) == 0; }

struct HeadlessGame {
    bool assets = useBuiltAssets();
    engine::HeadlessHost host{720, 1280, 1798000000000};
    engine::HeadlessServices services{host.clock(), engine::HeadlessServiceOptions{}};
    MathsApp game{host.app()};
    FrameTally tally;

    // From now on frames are drawn and counted.
    void startDrawing() {
        host.drawFramesOn(&host.renderer());
        host.onFrame([this](const engine::FrameCost& cost) { tally.add(cost); });
    }
};

}  // namespace bench
