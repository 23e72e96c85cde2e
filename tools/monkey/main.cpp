// mathsapp-monkey: plays the game headless from a seed, as a small child would, for a span of
// virtual time, and checks the game's invariants after every action. Prints one line of JSON:
// the screens reached and the frame costs, or the first broken invariant with the last actions.
// Exit status 0 when every invariant held, 1 when one broke, 2 for a wrong command line or no
// asset folder.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "Monkey.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/backends/sdl/SdlInstallation.h"
#include "utils/AssetRoot.h"

namespace {
constexpr const char* kUsage =
    "usage: mathsapp-monkey [--seed N] [--minutes VIRTUAL-MINUTES] [--start ISO-TIME] [--pixels]\n"
    "  --pixels  draws every changed frame with the software renderer (slow), so that frame\n"
    "            costs include the drawing; otherwise frames are only collected and counted\n";
// A Monday morning; each seed starts 7 hours later than the one before, so some runs cross
// midnight and meet a new daily challenge.
constexpr const char* kFirstStart = "2026-03-02T06:00:00Z";
constexpr std::int64_t kHoursBetweenSeeds = 7;

MonkeyOptions parse(int argc, char** argv) {
    MonkeyOptions options;
    std::string start;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--pixels") {
            options.drawPixels = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
        std::string value = argv[++i];
        if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        } else if (arg == "--minutes") {
            options.virtualMinutes = std::stod(value);
        } else if (arg == "--start") {
            start = value;
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    auto startMs = engine::parseIsoTime(start.empty() ? kFirstStart : start);
    if (!startMs) throw std::invalid_argument("not a time: " + start);
    options.startMs = *startMs;
    if (start.empty()) options.startMs += options.seed * kHoursBetweenSeeds * 3'600'000;
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mathsapp-monkey: %s\n%s", error.what(), kUsage);
        return 2;
    }
    engine::SdlInstallation installation(engine::SdlInstallation::StartFailures::StandardErrorOnly);
    if (!AssetRoot::locate()) return 2;
    nlohmann::json report;
    {
        Monkey monkey(options);
        report = monkey.run();
    }
    std::cout << report.dump() << std::endl;
    return report["ok"].get<bool>() ? 0 : 1;
}
