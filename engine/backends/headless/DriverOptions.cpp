/*
 * Turns the command line into a DriverOptions and ISO time text into milliseconds since 1970. The
 * readers digits, expect and fraction share a cursor into NUL-terminated text: each moves it past
 * what it accepts and returns false on a mismatch, so parseIsoTime can chain them with ||. parse
 * goes through the arguments once, has parseNumber check the ranges, and throws
 * std::invalid_argument with a sentence at the first bad one.
 */
#include "engine/backends/headless/DriverOptions.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so that the leap day comes last and January and February
    // belong to the year before. 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080;
    // 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Integer division rounds towards zero; taking 399 off a negative year makes it round down,
    // which keeps yoe within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

bool validDate(int y, int m, int d) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it indexes lengths.
    if (m < 1 || m > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= lengths[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Exactly `count` ASCII digits at `at`, moved past them.
bool digits(const char*& at, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        // The terminating NUL is no digit, so a short text fails here before the cursor can pass
        // its end.
        if (*at < '0' || *at > '9') return false;
        value = value * 10 + (*at - '0');
    }
    return true;
}

bool expect(const char*& at, char c) {
    if (*at != c) return false;
    ++at;
    return true;
}

// The zone at `at`: "", "Z", "+HH:MM" or "-HH:MM"; minutes east of UTC.
std::optional<int> zoneMinutes(const char* at) {
    if (*at == '\0' || (at[0] == 'Z' && at[1] == '\0')) return 0;
    char sign = *at++;
    int hours = 0, minutes = 0;
    if ((sign != '+' && sign != '-') || !digits(at, 2, hours) || !expect(at, ':') ||
        !digits(at, 2, minutes) || *at != '\0' || hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    int total = hours * 60 + minutes;
    // The sign is applied to the sum, so "-00:30" comes out as -30 although its hours are 0.
    return sign == '+' ? total : -total;
}

// The milliseconds of ".fff…" at `at` (any number of digits, the first three counted).
bool fraction(const char*& at, int& ms) {
    ms = 0;
    if (!expect(at, '.')) return true;
    int count = 0;
    for (; *at >= '0' && *at <= '9'; ++at, ++count) {
        if (count < 3) ms = ms * 10 + (*at - '0');
    }
    // Pads short fractions: ".5" is read as 5 and becomes 500, while ".2509" stays 250.
    for (int i = count; i < 3; ++i) ms *= 10;
    return count > 0;
}

// A screen larger than any device's in either direction is a mistake.
constexpr long long kMaxPixels = 16384;

long long parseNumber(const std::string& option, const std::string& text, long long min,
                      long long max) {
    long long value = 0;
    // Twelve digits at most keep value far from overflowing; signs, spaces and empty text are
    // refused too.
    bool valid = !text.empty() && text.size() <= 12;
    for (char c : text) {
        if (c < '0' || c > '9') valid = false;
        if (valid) value = value * 10 + (c - '0');
    }
    if (!valid || value < min || value > max) {
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(min) +
                                    " to " + std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}
}  // namespace

std::optional<std::int64_t> parseIsoTime(const std::string& text) {
    const char* at = text.c_str();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!digits(at, 4, y) || !expect(at, '-') || !digits(at, 2, mo) || !expect(at, '-') ||
        !digits(at, 2, d)) {
        return std::nullopt;
    }
    if (*at == 'T' || *at == ' ') {
        ++at;
        if (!digits(at, 2, h) || !expect(at, ':') || !digits(at, 2, mi)) return std::nullopt;
        if (expect(at, ':') && !digits(at, 2, s)) return std::nullopt;
        if (!fraction(at, ms)) return std::nullopt;
    }
    std::optional<int> zone = zoneMinutes(at);
    // A 60th second is let through, as in a leap second, and counts as the first second of the
    // next minute.
    if (!zone || !validDate(y, mo, d) || h > 23 || mi > 59 || s > 60) return std::nullopt;
    // The zone is subtracted because clocks east of UTC run ahead: 2024-03-01T09:30:00.250+01:00
    // is day 19783, 1709281800 seconds, and 1709281800250 as the result.
    std::int64_t seconds = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - *zone * 60;
    return seconds * 1000 + ms;
}

DriverOptions DriverOptions::parse(int argc, const char* const* argv) {
    DriverOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the option's value, so the loop does not meet it as an argument; the next
        // word is taken whatever it looks like, even one starting with "--".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--size") {
            std::string size = value();
            std::size_t cross = size.find('x');
            if (cross == std::string::npos) {
                throw std::invalid_argument("--size needs WIDTHxHEIGHT in pixels, not \"" + size +
                                            "\"");
            }
            options.width = static_cast<int>(
                parseNumber("--size's width", size.substr(0, cross), 1, kMaxPixels));
            options.height = static_cast<int>(
                parseNumber("--size's height", size.substr(cross + 1), 1, kMaxPixels));
        } else if (arg == "--dpi") {
            options.dpi = static_cast<int>(parseNumber(arg, value(), 1, 10000));
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(parseNumber(arg, value(), 0, 4294967295LL));
        } else if (arg == "--now") {
            std::string text = value();
            auto ms = parseIsoTime(text);
            if (!ms) throw std::invalid_argument("--now needs an ISO time, not \"" + text + "\"");
            if (*ms < kEarliestWallMs || *ms > kLatestWallMs) {
                throw std::invalid_argument(
                    "--now needs a time from 0001-01-02T00:00:00Z to 9999-12-29T00:00:00Z, where "
                    "every local day has a next midnight, not \"" +
                    text + "\"");
            }
            options.nowMs = *ms;
        } else if (arg == "--store") {
            options.store = value();
        } else if (arg == "--scene") {
            options.scene = value();
        } else if (arg.starts_with("--") || !options.script.empty()) {
            // Also reached by a second plain word, since there can be one command file.
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        } else {
            options.script = arg;
        }
    }
    return options;
}

}  // namespace engine
