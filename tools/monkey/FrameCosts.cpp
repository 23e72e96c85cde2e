/*
 * Gathers what each frame cost under the name of its kind and turns it into one JSON object on
 * demand. The CPU time of every frame is kept, because a percentile needs them all; the other
 * figures are running sums and maxima.
 */
#include "FrameCosts.h"

#include <algorithm>
#include <cmath>

namespace {
double rounded(double ms) { return std::round(ms * 1000) / 1000; }
}  // namespace

void FrameCosts::add(const std::string& kind, const engine::FrameCost& cost) {
    Kind& entry = kinds_[kind];
    entry.cpuMs.push_back(cost.cpuMs);
    if (cost.drawn) ++entry.drawn;
    entry.mostDrawCalls = std::max(entry.mostDrawCalls, cost.drawCalls);
    entry.pixels += cost.pixels;
    entry.mostPixels = std::max(entry.mostPixels, cost.pixels);
}

nlohmann::json FrameCosts::summary() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [name, kind] : kinds_) {
        std::vector<double> sorted = kind.cpuMs;
        std::sort(sorted.begin(), sorted.end());
        // Nearest rank, counted from 1: with 250 frames 0.99 * 250 = 247.5 rounds up to 248, which
        // is index 247.
        auto at99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
        all[name] = {
            {"frames", sorted.size()},
            {"drawn", kind.drawn},
            {"p99CpuMs", rounded(sorted[std::max<std::size_t>(at99, 1) - 1])},
            {"worstCpuMs", rounded(sorted.back())},
            {"mostDrawCalls", kind.mostDrawCalls},
            {"pixels", kind.pixels},
            {"mostPixels", kind.mostPixels},
        };
    }
    return all;
}
