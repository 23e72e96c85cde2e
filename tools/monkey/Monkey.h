// One run of the monkey: the game on the driver's headless host, played from a seed for a span
// of virtual time, its invariants checked after every action. It stops at the first broken one
// with the seed, the step and the last actions, which replay on the driver as they are written.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ActionChooser.h"
#include "FrameCosts.h"
#include "GameInvariants.h"
#include "MonkeyAction.h"
#include "engine/backends/headless/CountingRenderer.h"

namespace engine {
class Driver;
class HeadlessHost;
}  // namespace engine
class DriverApp;

struct MonkeyOptions {
    std::uint32_t seed = 1;
    double virtualMinutes = 3;
    // The virtual wall clock's start, ms since 1970 UTC.
    std::int64_t startMs = 0;
    // Each changed frame is drawn in pixels by the software renderer, whose cost then counts in
    // the frame's; otherwise a renderer that only counts draw calls takes the frames.
    bool drawPixels = false;
};

class Monkey {
public:
    static constexpr std::size_t kActionsKept = 50;

    explicit Monkey(const MonkeyOptions& options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays until the span is over or an invariant breaks; returns the report.
    nlohmann::json run();

private:
    void perform(const MonkeyAction& action, std::string& hit);
    void tap(engine::Point point, std::string& hit);
    void remember(const MonkeyAction& action);
    void noteScreens(const nlohmann::json& state);
    nlohmann::json state();
    nlohmann::json report(const std::optional<BrokenInvariant>& broken) const;
    // Writes the seed, the step and the last actions to standard error (also from a crash).
    static void reportCrash();

    MonkeyOptions options_;
    std::unique_ptr<engine::HeadlessHost> host_;
    std::unique_ptr<engine::Driver> driver_;
    std::unique_ptr<DriverApp> game_;
    std::unique_ptr<GameInvariants> invariants_;
    engine::CountingRenderer countingRenderer_;
    ActionChooser chooser_;
    FrameCosts frames_;
    std::string frameKind_;
    std::deque<std::string> lastActions_;
    std::map<std::string, int> screensReached_;
    std::int64_t step_ = 0;
};
