// The driver's command-line options (not the game's: the game has none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The span the virtual wall clock keeps to, 0001-01-02T00:00:00Z to 9999-12-29T00:00:00Z: the
// local calendar holds the years 1 to 9999, and a day at either end of it, in any zone, would
// have no next midnight to count down to.
inline constexpr std::int64_t kEarliestWallMs = -62135510400000;
inline constexpr std::int64_t kLatestWallMs = 253402041600000;

struct DriverOptions {
    int width = 720;  // native pixels
    int height = 1280;
    int dpi = 320;
    std::optional<std::uint32_t> seed;  // the default random source's seed
    // The virtual wall clock's start, ms since 1970 UTC; without it, the real time at start.
    std::optional<std::int64_t> nowMs;
    std::string store;   // the local store's folder; empty: the app's own
    std::string script;  // the command file; empty: standard input
    std::string scene;   // a test scene to show instead of the app's own screen

    // Reads `--size WxH`, `--dpi N`, `--seed N`, `--now ISO-TIME`, `--store DIR`, `--scene NAME`
    // and an optional command file. Throws std::invalid_argument with a sentence on anything else.
    static DriverOptions parse(int argc, const char* const* argv);
};

// "2024-03-01T09:30:00Z", "2024-03-01T09:30:00.250+01:00", "2024-03-01" (no zone: UTC) as
// milliseconds since 1970 UTC; std::nullopt when the text is not such a time.
std::optional<std::int64_t> parseIsoTime(const std::string& text);

}  // namespace engine
