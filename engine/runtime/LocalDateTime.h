// A date and time on the device's local calendar (its time zone, daylight saving included),
// together with the offset from UTC in force at that moment. The text form is ISO 8601 with the
// offset ("2024-03-31T01:30:00.000+01:00") and parses back to the same local date, time and offset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LocalDateTime {
public:
    // The local date and time at `wallMs` (milliseconds since 1970-01-01T00:00:00Z, Clock::wallMs).
    static LocalDateTime fromWallMs(std::int64_t wallMs);
    // The moment the local calendar shows these fields (month 1-12, day 1-31). A time skipped by
    // a change to summer time is read with the offset before the change (01:30 on a spring-forward
    // day at 01:00 is 02:30 summer time); a time that occurs twice is the first one. Fields out of
    // range are carried over (day 32 of January is 1 February). nullopt only when the year is
    // beyond what the calendar handles (outside 1..9999).
    static std::optional<LocalDateTime> fromLocalFields(int year, int month, int day, int hour = 0,
                                                        int minute = 0, int second = 0,
                                                        int millisecond = 0);
    // Reads the text form; nullopt when `text` is not exactly one (range-checked, "Z" allowed for
    // +00:00). The result keeps the written fields and offset, whatever the device's zone now.
    static std::optional<LocalDateTime> parse(std::string_view text);
    // Start of the next local calendar day after `wallMs` (a day may last 23, 24 or 25 hours).
    static std::int64_t nextLocalMidnightMs(std::int64_t wallMs);

    std::string toString() const;
    // The moment this is: the fields less the offset.
    std::int64_t toWallMs() const;

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }
    int millisecond() const { return millisecond_; }
    // 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;
    // Minutes east of UTC (+60 for British Summer Time).
    int utcOffsetMinutes() const { return offsetMinutes_; }

    // The same calendar day in the device's zone now, at the given time of day.
    std::optional<LocalDateTime> atTimeOfDay(int hour, int minute, int second,
                                             int millisecond) const;

    bool operator==(const LocalDateTime&) const = default;

private:
    LocalDateTime() = default;

    int year_ = 1970;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisecond_ = 0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
