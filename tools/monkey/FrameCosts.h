// The CPU time, draw calls and rasterised pixels of the frames of a run, per screen kind.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessHost.h"

class FrameCosts {
public:
    void add(const std::string& kind, const engine::FrameCost& cost);
    // Per kind: frames, frames drawn, the 99th percentile and the worst CPU time in ms, the
    // most draw calls of a frame, and the pixels the drawn frames rasterised (their sum and the
    // most in one frame).
    nlohmann::json summary() const;

private:
    struct Kind {
        std::vector<double> cpuMs;
        int drawn = 0;
        int mostDrawCalls = 0;
        std::int64_t pixels = 0;
        std::int64_t mostPixels = 0;
    };
    std::map<std::string, Kind> kinds_;
};
