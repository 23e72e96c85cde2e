#include "engine/backends/headless/DriverOptions.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

bool validDate(int y, int m, int d) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= lengths[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Parses the zone at `rest`: "", "Z", "+HH:MM" or "-HH:MM"; minutes east of UTC.
std::optional<int> zoneMinutes(const char* rest) {
    if (*rest == '\0' || (rest[0] == 'Z' && rest[1] == '\0')) return 0;
    int hours = 0, minutes = 0, used = 0;
    char sign = rest[0];
    if ((sign != '+' && sign != '-') ||
        std::sscanf(rest + 1, "%2d:%2d%n", &hours, &minutes, &used) != 2 || rest[1 + used] != 0 ||
        hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    int total = hours * 60 + minutes;
    return sign == '+' ? total : -total;
}

long long parseNumber(const std::string& option, const std::string& text, long long max) {
    std::size_t used = 0;
    long long value = -1;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 0 || value > max) {
        throw std::invalid_argument(option + " needs a whole number from 0 to " +
                                    std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}
}  // namespace

std::optional<std::int64_t> parseIsoTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3) return std::nullopt;
    const char* rest = text.c_str() + used;
    int ms = 0;
    if (*rest == 'T' || *rest == ' ') {
        int timeUsed = 0;
        if (std::sscanf(rest + 1, "%2d:%2d%n", &h, &mi, &timeUsed) != 2) return std::nullopt;
        rest += 1 + timeUsed;
        if (*rest == ':') {
            int secondsUsed = 0;
            if (std::sscanf(rest + 1, "%2d%n", &s, &secondsUsed) != 1) return std::nullopt;
            rest += 1 + secondsUsed;
        }
        if (*rest == '.') {
            int digits = 0;
            for (++rest; *rest >= '0' && *rest <= '9'; ++rest, ++digits) {
                if (digits < 3) ms = ms * 10 + (*rest - '0');
            }
            if (digits == 0) return std::nullopt;
            for (; digits < 3; ++digits) ms *= 10;
        }
    }
    std::optional<int> zone = zoneMinutes(rest);
    if (!zone || !validDate(y, mo, d) || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::int64_t seconds = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - *zone * 60;
    return seconds * 1000 + ms;
}

DriverOptions DriverOptions::parse(int argc, const char* const* argv) {
    DriverOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--size") {
            std::string size = value();
            int w = 0, h = 0, used = 0;
            if (std::sscanf(size.c_str(), "%dx%d%n", &w, &h, &used) != 2 ||
                used != static_cast<int>(size.size()) || w <= 0 || h <= 0) {
                throw std::invalid_argument("--size needs WIDTHxHEIGHT in pixels, not \"" + size +
                                            "\"");
            }
            options.width = w;
            options.height = h;
        } else if (arg == "--dpi") {
            options.dpi = static_cast<int>(parseNumber(arg, value(), 10000));
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(parseNumber(arg, value(), 4294967295LL));
        } else if (arg == "--now") {
            std::string text = value();
            auto ms = parseIsoTime(text);
            if (!ms) throw std::invalid_argument("--now needs an ISO time, not \"" + text + "\"");
            options.nowMs = *ms;
        } else if (arg == "--store") {
            options.store = value();
        } else if (arg == "--scene") {
            options.scene = value();
        } else if (arg.starts_with("--") || !options.script.empty()) {
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        } else {
            options.script = arg;
        }
    }
    return options;
}

}  // namespace engine
