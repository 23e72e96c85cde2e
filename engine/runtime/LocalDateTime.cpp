/*
 * Converts between wall-clock milliseconds, local calendar fields and ISO 8601 text. Both
 * directions rest on one day count, daysFromCivil(), and on localtime_r for the device's zone; the
 * UTC offset is the local fields counted as if they were UTC, less the true seconds.
 * fromLocalFields() finds the moment first and then reads it back through fromWallMs(), so its
 * fields come out normalised. parse(), toString() and toWallMs() use the stored offset and do not
 * consult the device's zone.
 */
#include "engine/runtime/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Rounds down where plain division rounds towards zero: -1 / 1000 gives -1, not 0. Moments before
// 1970 thus keep a remainder that is not negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    std::int64_t era = floorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    // March to July have 153 days, a pattern that repeats every five months: 1 March gives 0 and 1
    // April gives (153 + 2) / 5 = 31.
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so the
    // latter comes out as 0.
    return era * 146097 + doe - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

bool localFields(std::int64_t seconds, std::tm& fields) {
    std::time_t t = static_cast<std::time_t>(seconds);
    return localtime_r(&t, &fields) != nullptr;
}

std::int64_t fieldSeconds(const std::tm& f) {
    return daysFromCivil(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday) * kDaySeconds +
           f.tm_hour * 3600 + f.tm_min * 60 + f.tm_sec;
}

// Seconds east of UTC in force at `seconds` since the epoch.
std::int64_t offsetAt(std::int64_t seconds) {
    std::tm fields{};
    // When the system cannot convert the moment, it is treated as UTC.
    if (!localFields(seconds, fields)) return 0;
    return fieldSeconds(fields) - seconds;
}

// The moment of local seconds `local` (counted like UTC seconds since the epoch).
std::int64_t momentOfLocal(std::int64_t local) {
    // A day is longer than any zone's offset, so these two probes fall on either side of the
    // wanted moment and see the offsets around a nearby change.
    std::int64_t before = offsetAt(local - kDaySeconds);
    std::int64_t after = offsetAt(local + kDaySeconds);
    std::int64_t early = local - before;
    std::int64_t late = local - after;
    // An offset is right only if it is in force at the moment it yields. If clocks go from +00:00
    // to +01:00 at 01:00, local 01:30 fits neither and is read as 01:30 UTC, shown as 02:30. If
    // they go back at 01:00 UTC, 01:30 fits both, and the smaller moment, 00:30 UTC, is the first
    // occurrence.
    bool earlyValid = offsetAt(early) == before;
    bool lateValid = offsetAt(late) == after;
    if (earlyValid && lateValid) return early < late ? early : late;
    if (lateValid) return late;
    // Valid with the earlier offset, or skipped by a change: read with the offset before it.
    return early;
}

// Accepts digits only, no sign or space. The caller must make sure that `at` + `digits` lies
// within the text, as no bounds are checked here.
bool readNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool readOffset(std::string_view text, int& minutes) {
    if (text == "Z") {
        minutes = 0;
        return true;
    }
    int hours = 0, mins = 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return false;
    if (!readNumber(text, 1, 2, hours) || !readNumber(text, 4, 2, mins)) return false;
    if (hours > 23 || mins > 59) return false;
    // The sign covers the minutes too: "-05:30" gives -(5 * 60 + 30) = -330.
    minutes = (text[0] == '-' ? -1 : 1) * (hours * 60 + mins);
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::fromWallMs(std::int64_t wallMs) {
    std::int64_t seconds = floorDiv(wallMs, 1000);
    LocalDateTime result;
    std::tm fields{};
    localFields(seconds, fields);
    result.year_ = fields.tm_year + 1900;
    result.month_ = fields.tm_mon + 1;
    result.day_ = fields.tm_mday;
    result.hour_ = fields.tm_hour;
    result.minute_ = fields.tm_min;
    result.second_ = fields.tm_sec;
    // Seconds were rounded down, so this is 0 to 999 even before 1970: -1 ms is second -1 and
    // millisecond 999.
    result.millisecond_ = static_cast<int>(wallMs - seconds * 1000);
    result.offsetMinutes_ = static_cast<int>((fieldSeconds(fields) - seconds) / 60);
    return result;
}

std::optional<LocalDateTime> LocalDateTime::fromLocalFields(int year, int month, int day, int hour,
                                                            int minute, int second,
                                                            int millisecond) {
    // Months outside 1 to 12 move the year: month 14 of 2024 becomes month 2 of 2025, and month 0
    // becomes December of the year before.
    std::int64_t y = year + floorDiv(month - 1, 12);
    int m = static_cast<int>(month - 1 - floorDiv(month - 1, 12) * 12) + 1;
    // Days and times are simply added to the first of the month, so values out of range carry over
    // without a check.
    std::int64_t localMs = ((daysFromCivil(y, m, 1) + day - 1) * kDaySeconds +
                            std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second) *
                               1000 +
                           millisecond;
    std::int64_t localSeconds = floorDiv(localMs, 1000);
    std::int64_t moment = momentOfLocal(localSeconds);
    LocalDateTime result = fromWallMs(moment * 1000 + (localMs - localSeconds * 1000));
    if (result.year_ < 1 || result.year_ > 9999) return std::nullopt;
    return result;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    // The shortest form is 23 characters up to the milliseconds plus "Z". This test also keeps the
    // fixed positions read below within the text.
    if (text.size() < 24) return std::nullopt;
    LocalDateTime r;
    bool digits = readNumber(text, 0, 4, r.year_) && readNumber(text, 5, 2, r.month_) &&
                  readNumber(text, 8, 2, r.day_) && readNumber(text, 11, 2, r.hour_) &&
                  readNumber(text, 14, 2, r.minute_) && readNumber(text, 17, 2, r.second_) &&
                  readNumber(text, 20, 3, r.millisecond_);
    bool separators = text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
                      text[16] == ':' && text[19] == '.';
    if (!digits || !separators || !readOffset(text.substr(23), r.offsetMinutes_)) {
        return std::nullopt;
    }
    // Lower bounds are needed only for year, month and day, since the digits read cannot be
    // negative. The month is checked before daysInMonth() uses it as an index.
    bool inRange = r.year_ >= 1 && r.month_ >= 1 && r.month_ <= 12 && r.day_ >= 1 &&
                   r.day_ <= daysInMonth(r.year_, r.month_) && r.hour_ <= 23 && r.minute_ <= 59 &&
                   r.second_ <= 59;
    if (!inRange) return std::nullopt;
    return r;
}

std::int64_t LocalDateTime::nextLocalMidnightMs(std::int64_t wallMs) {
    LocalDateTime today = fromWallMs(wallMs);
    auto next = fromLocalFields(today.year_, today.month_, today.day_ + 1);
    // Day 32 carries into the next month. The plain 24 hours serve only when the result leaves the
    // years 1 to 9999.
    return next ? next->toWallMs() : wallMs + kDaySeconds * 1000;
}

int LocalDateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    std::int64_t days = daysFromCivil(year_, month_, day_);
    // Thursday is 4 when Sunday is 0. Adding 7 after the remainder keeps days before 1970 in
    // range: day -5 gives -1, then 6, a Saturday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::string LocalDateTime::toString() const {
    // The sign is printed apart from the digits, because -30 / 60 is 0 and would lose it; -30 is
    // written "-00:30".
    int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", year_, month_,
                  day_, hour_, minute_, second_, millisecond_, offsetMinutes_ < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return text;
}

std::int64_t LocalDateTime::toWallMs() const {
    std::int64_t local =
        daysFromCivil(year_, month_, day_) * kDaySeconds + hour_ * 3600 + minute_ * 60 + second_;
    return (local - std::int64_t{offsetMinutes_} * 60) * 1000 + millisecond_;
}

std::optional<LocalDateTime> LocalDateTime::atTimeOfDay(int hour, int minute, int second,
                                                        int millisecond) const {
    return fromLocalFields(year_, month_, day_, hour, minute, second, millisecond);
}

}  // namespace engine
