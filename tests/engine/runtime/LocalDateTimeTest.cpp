/*
 * Checks LocalDateTime against moments, texts and field values worked out by hand, above all on
 * the days when London's clocks change. The cases go from UTC milliseconds since 1970 to a text
 * with an offset and back, or start from local fields, or ask for the next midnight. Local results
 * depend on the process's TZ variable, so a test that needs a certain zone creates an InZone first
 * and keeps it alive while it calls LocalDateTime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/runtime/LocalDateTime.h"

using engine::LocalDateTime;

namespace {

constexpr std::int64_t kHour = 3600 * 1000;

// Switches the process's time zone for one test.
class InZone {
public:
    explicit InZone(const char* zone) {
        // Copied into a string before setenv runs, because the pointer from getenv may stop being
        // valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early
    // and would otherwise leave its zone to the tests after it.
    ~InZone() {
        if (old_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", old_.c_str(), 1);
        }
        tzset();
    }

private:
    // Stays empty when TZ was not set, which tells the destructor to remove the variable again.
    std::string old_;
};

// 2024-03-31T01:00:00Z, when the United Kingdom moves its clocks from 01:00 to 02:00.
constexpr std::int64_t kLondonSpring2024 = 1711846800000;
// 2024-10-27T01:00:00Z, when they go back from 02:00 to 01:00.
constexpr std::int64_t kLondonAutumn2024 = 1729990800000;

}  // namespace

TEST(LocalDateTime, TextWrittenBeforeAClockChangeReadsBackAfterIt) {
    InZone london("Europe/London");
    struct Case {
        std::int64_t written;
        const char* text;
        std::int64_t readAt;  // on the other side of the change
    };
    // The last millisecond of winter time reads 00:59:59.999 and the next one 02:00:00.000. In
    // autumn 01:59:59.999+01:00 is followed by 01:00:00.000+00:00, so there only the offset keeps
    // the order of the two texts clear.
    const std::vector<Case> cases = {
        {kLondonSpring2024 - 1, "2024-03-31T00:59:59.999+00:00", kLondonSpring2024 + kHour},
        {kLondonSpring2024, "2024-03-31T02:00:00.000+01:00", kLondonSpring2024 - kHour},
        {kLondonSpring2024 - 2 * kHour + 123, "2024-03-30T23:00:00.123+00:00",
         kLondonSpring2024 + 22 * kHour},
        {kLondonAutumn2024 - 1, "2024-10-27T01:59:59.999+01:00", kLondonAutumn2024},
        {kLondonAutumn2024, "2024-10-27T01:00:00.000+00:00", kLondonAutumn2024 - kHour},
    };
    for (const Case& c : cases) {
        LocalDateTime written = LocalDateTime::fromWallMs(c.written);
        EXPECT_EQ(written.toString(), c.text);
        auto read = LocalDateTime::parse(written.toString());
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, written) << c.text;
        EXPECT_EQ(read->toWallMs(), c.written) << c.text;
        // Read while the other offset is in force: still the same date and time.
        LocalDateTime now = LocalDateTime::fromWallMs(c.readAt);
        // Guards the table itself: a row whose two moments had the same offset would not span a
        // clock change.
        EXPECT_NE(now.utcOffsetMinutes(), written.utcOffsetMinutes()) << c.text;
        auto again = LocalDateTime::parse(c.text);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->toString(), c.text);
        // The offset in the text fixes the moment: 02:00 at +01:00 is 01:00 UTC, which is
        // kLondonSpring2024 again.
        EXPECT_EQ(again->toWallMs(), c.written);
    }
}

TEST(LocalDateTime, LocalFieldsInGapsAndRepeatsResolveToOneMoment) {
    InZone london("Europe/London");
    struct Case {
        int month, day, hour, minute;
        const char* text;
    };
    // In the spring gap 01:30 does not exist; with the winter offset it is 01:30 UTC, which
    // London's clocks show as 02:30+01:00. In autumn 01:30 comes at 00:30 UTC and again at 01:30
    // UTC, and the earlier one is expected.
    const std::vector<Case> cases = {
        {3, 31, 0, 30, "2024-03-31T00:30:00.000+00:00"},
        {3, 31, 1, 30, "2024-03-31T02:30:00.000+01:00"},  // skipped: read with the winter offset
        {3, 31, 2, 0, "2024-03-31T02:00:00.000+01:00"},
        {10, 27, 1, 30, "2024-10-27T01:30:00.000+01:00"},  // twice: the first one
        {10, 27, 2, 0, "2024-10-27T02:00:00.000+00:00"},
        {1, 32, 0, 0, "2024-02-01T00:00:00.000+00:00"},  // carried over
        {13, 1, 0, 0, "2025-01-01T00:00:00.000+00:00"},
    };
    for (const Case& c : cases) {
        auto local = LocalDateTime::fromLocalFields(2024, c.month, c.day, c.hour, c.minute);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->toString(), c.text);
    }
}

TEST(LocalDateTime, NextMidnightFollowsDaysOf23And25Hours) {
    InZone london("Europe/London");
    struct Case {
        std::int64_t from;
        const char* midnight;
        std::int64_t dayLength;
    };
    // The first two moments are themselves local midnights, so the answer must be the following
    // one. 31 March runs from 00:00 UTC to 23:00 UTC, 23 hours; 27 October runs from 23:00 UTC the
    // evening before to 00:00 UTC on the 28th, 25 hours.
    const std::vector<Case> cases = {
        {kLondonSpring2024 - kHour, "2024-04-01T00:00:00.000+01:00", 23 * kHour},
        {kLondonAutumn2024 - 2 * kHour, "2024-10-28T00:00:00.000+00:00", 25 * kHour},
        {kLondonSpring2024 + 50 * kHour, "2024-04-03T00:00:00.000+01:00", 24 * kHour},
    };
    for (const Case& c : cases) {
        std::int64_t next = LocalDateTime::nextLocalMidnightMs(c.from);
        EXPECT_EQ(LocalDateTime::fromWallMs(next).toString(), c.midnight);
        auto startOfDay = LocalDateTime::fromWallMs(c.from).atTimeOfDay(0, 0, 0, 0);
        ASSERT_TRUE(startOfDay);
        EXPECT_EQ(next - startOfDay->toWallMs(), c.dayLength) << c.midnight;
    }
    // Exactly at midnight, the next one is a day away.
    std::int64_t midnight = LocalDateTime::nextLocalMidnightMs(kLondonSpring2024);
    EXPECT_EQ(LocalDateTime::nextLocalMidnightMs(midnight) - midnight, 24 * kHour);
}

TEST(LocalDateTime, ZonesWithHalfHoursAndWestOfGreenwich) {
    struct Case {
        const char* zone;
        std::int64_t wallMs;
        const char* text;
    };
    // Lord Howe Island moves its clocks by half an hour, and this moment, 15:00 UTC on 6 April, is
    // when they go back from 02:00 to 01:30. The row with -1 lies just before 1970, so seconds and
    // milliseconds must be rounded down, not towards zero.
    const std::vector<Case> cases = {
        {"Asia/Kolkata", 0, "1970-01-01T05:30:00.000+05:30"},
        {"America/New_York", kLondonSpring2024, "2024-03-30T21:00:00.000-04:00"},
        {"Australia/Lord_Howe", 1712415600000, "2024-04-07T01:30:00.000+10:30"},
        {"America/St_Johns", -1, "1969-12-31T20:29:59.999-03:30"},
    };
    for (const Case& c : cases) {
        // Created inside the loop, so each row restores the zone before the next one sets its own.
        InZone zone(c.zone);
        LocalDateTime local = LocalDateTime::fromWallMs(c.wallMs);
        EXPECT_EQ(local.toString(), c.text) << c.zone;
        auto read = LocalDateTime::parse(c.text);
        ASSERT_TRUE(read) << c.zone;
        EXPECT_EQ(read->toWallMs(), c.wallMs) << c.zone;
    }
}

TEST(LocalDateTime, ParsesOnlyItsOwnTextForm) {
    EXPECT_TRUE(LocalDateTime::parse("2024-02-29T23:59:59.999+14:00"));
    auto utc = LocalDateTime::parse("2024-06-01T12:00:00.000Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utcOffsetMinutes(), 0);
    // Each text breaks one rule: a part missing, a field out of range, a day the month lacks, or
    // characters left over. The one with .-00 catches a number reader that would accept a sign
    // among the milliseconds.
    const std::vector<const char*> bad = {
        "",
        "2024-06-01",
        "2024-06-01T12:00:00.000",
        "2024-06-01T12:00:00+01:00",
        "2024-06-01 12:00:00.000+01:00",
        "2024-13-01T12:00:00.000+01:00",
        "2023-02-29T12:00:00.000+01:00",
        "2024-06-31T12:00:00.000+01:00",
        "2024-06-01T24:00:00.000+01:00",
        "2024-06-01T12:60:00.000+01:00",
        "2024-06-01T12:00:60.000+01:00",
        "2024-06-01T12:00:00.000+01:60",
        "2024-06-01T12:00:00.000+0100",
        "2024-06-01T12:00:00.000+01:00x",
        "0000-06-01T12:00:00.000+01:00",
        "2024-06-01T12:00:00.-00+01:00",
        "Sat Jun 1 12:00:00 GMT+0100 2024",
    };
    for (const char* text : bad) EXPECT_FALSE(LocalDateTime::parse(text)) << text;
}

TEST(LocalDateTime, DayOfWeekFollowsTheLocalDate) {
    // 2024-03-03 was a Sunday; a leap day and a date before 1970 as well.
    const struct {
        int year, month, day, weekday;
    } dates[] = {{2024, 3, 3, 0}, {2024, 3, 4, 1},   {2024, 2, 29, 4},
                 {2024, 3, 9, 6}, {1969, 12, 31, 3}, {2000, 1, 1, 6}};
    for (const auto& date : dates) {
        // Noon local time, and the weekday is read from the same local date, so this loop needs no
        // particular zone.
        auto local = LocalDateTime::fromLocalFields(date.year, date.month, date.day, 12);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->dayOfWeek(), date.weekday)
            << date.year << "-" << date.month << "-" << date.day;
    }
    // Monday 00:30 in Tokyo is still Sunday in UTC.
    InZone tokyo("Asia/Tokyo");
    // The moment is 15:30 UTC on Sunday 3 March 2024; nine hours ahead that is Monday, weekday 1.
    EXPECT_EQ(LocalDateTime::fromWallMs(1709479800000).dayOfWeek(), 1);
}
