/*
 * Runs the daily challenge against a faked clock, timers and local store, from the JSON text of
 * one challenge to the countdown that replaces it after midnight.
 * DailyChallenges::todaysChallenge() either takes up the stored record or draws and saves a new
 * challenge, so a test that wants a record in place puts it into the store before the first such
 * call. The challenge is then held for the whole process, which is why tables of separate starts
 * run each row in a child process. Results are checked twice, on the object returned and on the
 * bytes in the store. Expected local times are those of Europe/London.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "EventCounter.h"
#include "GameServices.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalDateTime.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "services/QuestionService.h"

using engine::LocalDateTime;
using nlohmann::json;

namespace {

constexpr std::int64_t HOUR_MS = 3600000;
const char* const RECORD = DailyChallenges::RECORD_NAME;
const char* const PATH = DailyChallenges::RECORD_PATH;

// Turns a UTC instant into the device's local time, the form generatedOn() is compared in.
LocalDateTime localAt(std::int64_t wallMs) { return LocalDateTime::fromWallMs(wallMs); }

// The challenge is JSON text held as a string inside the record's own JSON, so it is encoded
// twice. Taking a json value instead of a string lets a test also store a property of the wrong
// type, such as 42.
std::string recordHolding(const json& property) {
    return json{{DailyChallenges::PROPERTY_NAME, property}}.dump();
}

// Goes through DailyChallengeVO, so the text has the format the game itself writes. Five
// subtraction questions in a row for 100 coins is a challenge the draw can make, which keeps it
// from being refused for its content.
std::string storedChallenge(std::int64_t generatedMs, bool locked = false) {
    DailyChallengeVO challenge("Subtraction", "row", 5, "coin", 100, localAt(generatedMs));
    challenge.setLocked(locked);
    return challenge.getAsJSON();
}

// The challenge the store holds now.
std::optional<DailyChallengeVO> inStore(const engine::MemoryLocalStore& store) {
    // Nothing stored gives nullopt, but a record that is not JSON, or whose property is not a
    // string, throws here and so fails the calling test.
    const std::string* bytes = store.bytesOf(RECORD, PATH);
    if (bytes == nullptr) return std::nullopt;
    json record = json::parse(*bytes);
    return DailyChallengeVO::fromJSON(record[DailyChallenges::PROPERTY_NAME].get<std::string>());
}

// Days whose local midnights are 24, 23 (spring forward) and 25 (fall back) hours apart in
// Europe/London, with the UTC offset of their evening.
struct Day {
    const char* name;
    int year, month, day;
    int eveningOffsetHours;
};
const Day DAYS[] = {
    {"24-hour day", 2024, 3, 7, 0},
    {"23-hour day", 2024, 3, 31, 1},
    {"25-hour day", 2024, 10, 27, 0},
};

// A local time of the day as wall milliseconds, for times after the day's change of offset.
std::int64_t evening(const Day& day, int hour, int minute, int second, int ms = 0) {
    // On 31 March, 23:59:59 is first read as UTC and then moved back by one hour to 22:59:59 UTC,
    // which is 23:59:59 British Summer Time. Hour 24 stands for the midnight that ends the day.
    return utcMs(day.year, day.month, day.day, hour, minute, second, ms) -
           day.eveningOffsetHours * HOUR_MS;
}

}  // namespace

TEST(DailyChallengeRecord, StoredJsonHoldsEveryKeyOfItsTable) {
    GameServices services(utcMs(2024, 7, 1, 9, 15, 30, 250));
    // Without a time argument the challenge is stamped from the clock set above: 09:15:30.250 UTC
    // in July is 10:15:30.250+01:00 in London.
    DailyChallengeVO challenge("Multiplication", "score", 200, "coin", 100);
    json stored = json::parse(challenge.getAsJSON());
    // The whole object is compared, so a key too many fails just as a missing one does.
    EXPECT_EQ(stored, (json{{"subject", "Multiplication"},
                            {"type", "score"},
                            {"count", 200},
                            {"prizeType", "coin"},
                            {"prizeAmount", 100},
                            {"generatedOn", "2024-07-01T10:15:30.250+01:00"},
                            {"locked", false},
                            {"challengeDesc", "achieve 200 points in multiplication"},
                            {"prizeName", "coins"}}));
    challenge.setLocked(true);
    // The lock is set before the round trip because false is what a new challenge has: only true
    // shows that the flag was read from the text.
    std::optional<DailyChallengeVO> back = DailyChallengeVO::fromJSON(challenge.getAsJSON());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getAsJSON(), challenge.getAsJSON());
    EXPECT_EQ(back->generatedOn(), challenge.generatedOn());
    EXPECT_TRUE(back->locked());
}

TEST(DailyChallengeRecord, DescribesItselfAndNamesItsPrize) {
    GameServices services;
    EXPECT_EQ(DailyChallengeVO("Addition", "row", 5, "coin", 100).challengeDesc(),
              "answer 5 addition questions in a row");
    EXPECT_EQ(DailyChallengeVO("Division", "score", 200, "coin", 100).challengeDesc(),
              "achieve 200 points in division");
    // A type other than row and score can still be constructed. It has no description, which is
    // nullopt in the object and null when looked up in its JSON.
    DailyChallengeVO other("Division", "time", 1, "coin", 100);
    EXPECT_EQ(other.challengeDesc(), std::nullopt);
    EXPECT_TRUE(json::parse(other.getAsJSON())["challengeDesc"].is_null());
    // An unknown prize type, here gem, gives an empty name, unlike an unknown challenge type,
    // which gives no description at all.
    const std::pair<const char*, const char*> prizes[] = {
        {"coin", "coins"}, {"hourglass", "extra timers"}, {"skip", "skips"},
        {"hint", "hints"}, {"battery", "batteries"},      {"gem", ""}};
    for (auto [type, name] : prizes) {
        EXPECT_EQ(DailyChallengeVO("Addition", "row", 5, type, 1).prizeName(), name) << type;
    }
}

TEST(DailyChallengeRecord, TextsThatAreNoChallengeReadAsNone) {
    GameServices services;
    json good = json::parse(storedChallenge(utcMs(2024, 3, 7, 10)));
    // One empty text, one broken one, and three that are valid JSON but not an object.
    std::vector<std::string> texts = {"", "{not json", "[]", "\"text\"", "null"};
    // Each key is tried twice, once removed and once holding an array, which is the wrong type for
    // all seven. That adds 14 texts.
    for (const char* key :
         {"subject", "type", "count", "prizeType", "prizeAmount", "generatedOn", "locked"}) {
        json missing = good;
        missing.erase(key);
        texts.push_back(missing.dump());
        json wrong = good;
        wrong[key] = json::array();
        texts.push_back(wrong.dump());
    }
    // 30 February has the right format but is no date, so matching the pattern alone is not enough
    // to be accepted.
    for (const char* date : {"yesterday", "2024-02-30T10:00:00.000+00:00", ""}) {
        json bad = good;
        bad["generatedOn"] = date;
        texts.push_back(bad.dump());
    }
    // 5.5 is a JSON number, yet no whole count; it must be refused and not cut to 5.
    json fraction = good;
    fraction["count"] = 5.5;
    texts.push_back(fraction.dump());
    for (const std::string& text : texts) {
        EXPECT_EQ(DailyChallengeVO::fromJSON(text), std::nullopt) << text;
    }
    // The unchanged text still reads, so the refusals above are due to the one change made in each
    // text.
    EXPECT_TRUE(DailyChallengeVO::fromJSON(good.dump()));
}

TEST(DailyChallenges, DrawsFromRandomRangeInItsOrderAndSavesTheChallenge) {
    std::int64_t now = utcMs(2024, 3, 7, 14, 0, 23);
    GameServices services(now);
    // A second generator predicts the draws, so its seed has to agree with the one the game's
    // generator runs on in this test.
    std::mt19937 reference(23);
    // Dividing by 2^32 gives a value from 0 up to but not including 1, so the result lies in 0 to
    // count - 1. A raw value of 2147483648 with a count of 4 gives 0.5 * 4 = 2, which is
    // Multiplication.
    auto next = [&](double count) { return std::floor(reference() / 4294967296.0 * count); };
    const char* subjects[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    const char* subject = subjects[static_cast<int>(next(4))];
    bool row = next(2) == 1;
    // The result of the third draw is not compared, but it must be taken to keep both sequences in
    // step; otherwise the comparison of the fourth draw below would be off by one.
    next(2);

    std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
    EXPECT_EQ(challenge->subject(), subject);
    EXPECT_EQ(challenge->type(), row ? "row" : "score");
    EXPECT_EQ(challenge->count(), row ? 5 : 200);
    EXPECT_EQ(challenge->prizeType(), "coin");
    EXPECT_EQ(challenge->prizeAmount(), 100);
    EXPECT_FALSE(challenge->locked());
    EXPECT_EQ(challenge->generatedOn(), localAt(now));
    // Three draws, no more.
    EXPECT_EQ(QuestionService::randomRange(0, 99), next(100));
    std::optional<DailyChallengeVO> stored = inStore(services.memoryStore);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getAsJSON(), challenge->getAsJSON());
    // Compares pointers: a second call hands out the same object and neither draws again nor
    // builds a copy from the store.
    EXPECT_EQ(DailyChallenges::todaysChallenge(), challenge);
}

TEST(DailyChallenges, StoredChallengeHoldsUntilItsDayIsOver) {
    for (const Day& day : DAYS) {
        std::int64_t drawn = evening(day, 10, 0, 0);
        struct Restart {
            std::int64_t at;
            bool kept;
        };
        // The limits lie one millisecond either side of midnight: 23:59:59.999 still belongs to
        // the day, 00:00:00.001 does not. Midnight itself is left to the countdown tests.
        const Restart restarts[] = {
            {evening(day, 23, 59, 59, 0), true},
            {evening(day, 23, 59, 59, 999), true},
            {evening(day, 24, 0, 0, 1), false},
        };
        for (const Restart& restart : restarts) {
            // A challenge once obtained stays in the process, so without a child of its own the
            // second restart would see the first one's challenge instead of reading the record.
            runInChild([&](std::string&) {
                GameServices services(restart.at);
                services.memoryStore.putBytes(RECORD, PATH, recordHolding(storedChallenge(drawn)));
                std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
                if (restart.kept) {
                    EXPECT_EQ(challenge->generatedOn(), localAt(drawn)) << day.name;
                    // Taking up a valid record must not write it back.
                    EXPECT_EQ(services.memoryStore.writeCount(), 0) << day.name;
                } else {
                    EXPECT_EQ(challenge->generatedOn(), localAt(restart.at)) << day.name;
                    ASSERT_TRUE(inStore(services.memoryStore)) << day.name;
                    EXPECT_EQ(inStore(services.memoryStore)->generatedOn(), localAt(restart.at));
                    // An earlier day's challenge goes without trace.
                    EXPECT_TRUE(services.memoryStore.keptAsideBytes().empty());
                }
            });
        }
    }
}

// A clock set ahead once and corrected must not keep a challenge of a later day for months; a
// clock moved back by minutes must not draw a second challenge today (and pay twice).
TEST(DailyChallenges, OnlyAChallengeOfTodayIsKeptWhateverTimeOfDayItWasDrawn) {
    // Times in UTC; the device's zone is Europe/London, an hour ahead in June.
    const std::int64_t now = utcMs(2026, 6, 2, 14, 55, 0);
    struct Row {
        const char* what;
        std::int64_t drawn;
        bool kept;
    };
    // What counts is the local calendar day, not whether the time lies ahead of now. 22:59:59 UTC
    // is 23:59:59 in London and still 2 June, so it is kept; one second later it is midnight of 3
    // June, so it is not.
    const Row rows[] = {
        {"tomorrow's", utcMs(2026, 6, 3, 9, 0, 0), false},
        {"a year ahead", utcMs(2027, 1, 15, 12, 0, 0), false},
        {"today's, drawn later in the day", utcMs(2026, 6, 2, 15, 0, 0), true},
        {"today's, drawn at its last second", utcMs(2026, 6, 2, 22, 59, 59), true},
        {"tomorrow's, drawn at its first second", utcMs(2026, 6, 2, 23, 0, 0), false},
        {"yesterday's", utcMs(2026, 6, 1, 10, 0, 0), false},
    };
    for (const Row& row : rows) {
        runInChild([&](std::string&) {
            GameServices services(now);
            // The record is stored locked, so a kept challenge can be told from a newly drawn one
            // by its lock as well as by its time.
            services.memoryStore.putBytes(RECORD, PATH,
                                          recordHolding(storedChallenge(row.drawn, true)));
            std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
            if (row.kept) {
                EXPECT_EQ(challenge->generatedOn(), localAt(row.drawn)) << row.what;
                EXPECT_TRUE(challenge->locked()) << row.what << ": no second prize today";
            } else {
                EXPECT_EQ(challenge->generatedOn(), localAt(now)) << row.what;
                EXPECT_FALSE(challenge->locked()) << row.what;
                ASSERT_TRUE(inStore(services.memoryStore)) << row.what;
                EXPECT_EQ(inStore(services.memoryStore)->generatedOn(), localAt(now)) << row.what;
            }
        });
    }
}

// Today's record changed by hand: one the draw could not make is drawn again, as a record of a
// later day is, so it can neither take coins nor stand where play never completes it.
TEST(DailyChallenges, ATamperedChallengeOfTodayIsDrawnAgain) {
    const std::int64_t now = utcMs(2026, 6, 2, 14, 0, 0);
    struct Row {
        const char* what;
        json changes;
        bool kept;
    };
    // The last row is kept although a new draw here gives 100 coins: the check rules out
    // impossible values and does not insist on the exact prize of the draw.
    const Row rows[] = {
        {"a negative prize", {{"prizeAmount", -1000}}, false},
        {"a prize of nothing", {{"prizeAmount", 0}}, false},
        {"a score target of 0", {{"type", "score"}, {"count", 0}}, false},
        {"a negative score target", {{"type", "score"}, {"count", -5}}, false},
        {"a row of 0", {{"type", "row"}, {"count", 0}}, false},
        {"a game without challenges", {{"subject", "Counting"}}, false},
        {"an unknown kind", {{"type", "time"}}, false},
        {"as drawn", json::object(), true},
        {"a score challenge as drawn", {{"type", "score"}, {"count", 200}}, true},
        {"a larger prize of hints", {{"prizeType", "hint"}, {"prizeAmount", 3}}, true},
    };
    for (const Row& row : rows) {
        runInChild([&](std::string&) {
            GameServices services(now);
            // Drawn one hour before now, on the same local day, so the date cannot be the reason
            // for a refusal. The hour also makes the kept time differ from that of a new draw.
            json stored = json::parse(storedChallenge(now - HOUR_MS));
            // Only the keys named in the row are overwritten; the rest stay as drawn. The unknown
            // kind, for example, keeps the count of 5.
            stored.update(row.changes);
            services.memoryStore.putBytes(RECORD, PATH, recordHolding(stored.dump()));
            std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
            json read = json::parse(challenge->getAsJSON());
            if (row.kept) {
                EXPECT_EQ(read["generatedOn"], stored["generatedOn"]) << row.what;
                for (const auto& [key, value] : row.changes.items()) {
                    EXPECT_EQ(read[key], value) << row.what << ": " << key;
                }
                // Leaves only the child's function; the loop goes on with the next row.
                return;
            }
            EXPECT_EQ(challenge->generatedOn(), localAt(now)) << row.what;
            EXPECT_GE(challenge->count(), 1) << row.what;
            EXPECT_EQ(challenge->prizeAmount(), 100) << row.what;
            ASSERT_TRUE(inStore(services.memoryStore)) << row.what;
            EXPECT_EQ(inStore(services.memoryStore)->getAsJSON(), challenge->getAsJSON());
        });
    }
}

TEST(DailyChallenges, CompletedChallengeStaysCompletedAfterARestartOnTheSameDay) {
    // The process id in the name keeps test runs side by side apart, and the folder is emptied
    // first in case an earlier process with the same id left one.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dc-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    // Each call plays one run of the program in a process of its own, so the files in the folder
    // are the only thing that carries over to the next. The challenge comes back to the parent as
    // text through out.
    auto start = [&](std::int64_t at, bool complete) {
        return runInChild([&](std::string& out) {
            GameServices services(at, 1, std::make_unique<engine::FileLocalStore>(folder.string()));
            UserModel& model = UserModel::getInstance();
            if (complete) model.lockDailyChallenge(true);
            out = DailyChallenges::todaysChallenge()->getAsJSON();
        });
    };
    // The order matters, since each start finds what the one before it left on disk: completed at
    // 10:00:05, opened again at 21:00:40, then opened one millisecond into the next day.
    std::string completed = start(utcMs(2024, 3, 7, 10, 0, 5), true);
    std::string later = start(utcMs(2024, 3, 7, 21, 0, 40), false);
    std::string nextDay = start(utcMs(2024, 3, 8, 0, 0, 0, 1), false);
    std::filesystem::remove_all(folder);

    // Must come before the parsing: json::parse throws on an empty text, which would hide that the
    // child returned nothing.
    ASSERT_FALSE(completed.empty());
    EXPECT_TRUE(json::parse(completed)["locked"]);
    EXPECT_EQ(later, completed);
    json fresh = json::parse(nextDay);
    EXPECT_FALSE(fresh["locked"]);
    EXPECT_EQ(fresh["generatedOn"], "2024-03-08T00:00:00.001+00:00");
}

TEST(DailyChallenges, CountsDownToMidnightAndReplacesTheChallengeAtTheTickAfter) {
    GameServices services(utcMs(2024, 3, 7, 23, 59, 50));
    UserModel& model = UserModel::getInstance();
    EventCounter locks(model, "daily_challenge_locked");
    std::shared_ptr<DailyChallengeVO> first = DailyChallenges::todaysChallenge();
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "00:00:10");
    model.lockDailyChallenge(true);
    EXPECT_EQ(locks.count, 1);
    services.advance(9000);
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "00:00:01");
    services.advance(1000);
    // At midnight exactly the countdown shows zero and the old challenge still stands; the
    // replacement comes with the next tick.
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "00:00:00");
    EXPECT_EQ(DailyChallenges::todaysChallenge(), first);

    services.advance(1000);
    std::shared_ptr<DailyChallengeVO> second = DailyChallenges::todaysChallenge();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->locked());
    EXPECT_FALSE(model.lockDailyChallenge());
    // The new challenge is stamped when it is drawn, at 00:00:01, and not with midnight. One
    // second of the new day is gone by then, hence 23:59:59 left.
    EXPECT_EQ(second->generatedOn(), localAt(utcMs(2024, 3, 8, 0, 0, 1)));
    // The first event came from locking; the second comes from the replacement, which takes the
    // lock off again and has to tell listeners so.
    EXPECT_EQ(locks.count, 2);
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "23:59:59");
    ASSERT_TRUE(inStore(services.memoryStore));
    EXPECT_EQ(inStore(services.memoryStore)->getAsJSON(), second->getAsJSON());

    // Exactly one clock runs afterwards.
    EXPECT_EQ(services.timers.pendingCount(), 1u);
    services.advance(1000);
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "23:59:58");
}

TEST(DailyChallenges, DayOverCallsItsHandlerOnceWithTheNewDaysChallengeStored) {
    GameServices services(utcMs(2024, 3, 7, 23, 59, 58));
    std::shared_ptr<DailyChallengeVO> first = DailyChallenges::todaysChallenge();
    std::vector<std::string> storedAtDayOver;
    // The handler reads the store at the moment it is called, so the test fails if the new
    // challenge is saved only after the call.
    DailyChallenges::setDayOverHandler(
        [&] { storedAtDayOver.push_back(inStore(services.memoryStore)->getAsJSON()); });
    // Starting two seconds before midnight, 3.5 seconds cover the ticks at 23:59:59, 00:00:00 and
    // 00:00:01. The third replaces the challenge, and the remaining half second brings no other.
    services.advance(3500);
    ASSERT_EQ(storedAtDayOver.size(), 1u);
    EXPECT_NE(DailyChallenges::todaysChallenge(), first);
    EXPECT_EQ(storedAtDayOver[0], DailyChallenges::todaysChallenge()->getAsJSON());
    EXPECT_EQ(services.timers.pendingCount(), 1u);
}

TEST(DailyChallenges, CountdownIsRightOnDaysOf23And25Hours) {
    struct Case {
        const char* name;
        std::int64_t midnightBefore;
        std::int64_t dayMs;
        const char* atStart;
        const char* afterOneSecond;
    };
    const Case cases[] = {
        // 00:00 GMT on 31 March 2024; clocks go forward at 01:00.
        {"23-hour day", utcMs(2024, 3, 31), 23 * HOUR_MS, "23:00:00", "22:59:59"},
        // 00:00 BST on 27 October 2024; clocks go back at 02:00.
        {"25-hour day", utcMs(2024, 10, 26, 23), 25 * HOUR_MS, "25:00:00", "24:59:59"},
    };
    for (const Case& c : cases) {
        // Each case needs a process without a challenge, since the second one starts at an earlier
        // or later day than the first one left behind.
        runInChild([&](std::string&) {
            GameServices services(c.midnightBefore);
            std::shared_ptr<DailyChallengeVO> first = DailyChallenges::todaysChallenge();
            EXPECT_EQ(DailyChallenges::timeRemainingText(), c.atStart) << c.name;
            services.advance(1000);
            EXPECT_EQ(DailyChallenges::timeRemainingText(), c.afterOneSecond) << c.name;
            // One second has already passed, so this stops one second before the next midnight.
            // For the 23-hour day it is 82800000 - 2000 = 82798000 ms.
            services.advance(static_cast<double>(c.dayMs - 2000));
            EXPECT_EQ(DailyChallenges::timeRemainingText(), "00:00:01") << c.name;
            EXPECT_EQ(DailyChallenges::todaysChallenge(), first) << c.name;
            // One second reaches midnight and the other brings the tick that replaces the
            // challenge, so the new one is stamped dayMs + 1000 after the start.
            services.advance(2000);
            EXPECT_NE(DailyChallenges::todaysChallenge(), first) << c.name;
            EXPECT_EQ(DailyChallenges::todaysChallenge()->generatedOn(),
                      localAt(c.midnightBefore + c.dayMs + 1000))
                << c.name;
            EXPECT_EQ(DailyChallenges::timeRemainingText(), "23:59:59") << c.name;
        });
    }
}

// The driver's latest start and its longest wait after it stay where every day has a next
// midnight: the countdown runs to it and the challenge is replaced there.
TEST(DailyChallenges, CountdownExpiresOnTheDayAfterTheDriversLatestStart) {
    // This start is itself a local midnight, 9999-12-29T00:00:00, which is why a full 24 hours
    // remain. The replacement one second after the next midnight still has a four-digit year and
    // can be read back.
    GameServices services(engine::kLatestWallMs);
    std::shared_ptr<DailyChallengeVO> first = DailyChallenges::todaysChallenge();
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "24:00:00");
    services.advance(24 * HOUR_MS - 1000);
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "00:00:01");
    services.advance(1000);
    EXPECT_EQ(DailyChallenges::todaysChallenge(), first);
    services.advance(1000);
    std::shared_ptr<DailyChallengeVO> second = DailyChallenges::todaysChallenge();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->generatedOn().toString(), "9999-12-30T00:00:01.000+00:00");
    EXPECT_EQ(DailyChallenges::timeRemainingText(), "23:59:59");
    EXPECT_TRUE(DailyChallengeVO::fromJSON(second->getAsJSON())) << "stored readably";
}

TEST(DailyChallenges, UnreadableStoredChallengeCountsAsNoneAndIsKeptAside) {
    const std::string good = storedChallenge(utcMs(2024, 3, 7, 8));
    json missingKey = json::parse(good);
    missingKey.erase("subject");
    // The first two are sound records around a bad challenge text, the third holds a number where
    // the text belongs, and the last is not JSON at all. Reading can thus fail at either level of
    // the encoding.
    const std::string records[] = {
        recordHolding("{not json"),
        recordHolding(missingKey.dump()),
        recordHolding(42),
        "%%% not a record",
    };
    for (const std::string& bytes : records) {
        runInChild([&](std::string&) {
            GameServices services(utcMs(2024, 3, 7, 12));
            services.memoryStore.putBytes(RECORD, PATH, bytes);
            std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
            EXPECT_EQ(challenge->generatedOn(), localAt(utcMs(2024, 3, 7, 12))) << bytes;
            // The complete record is set aside unchanged and just once, even if only the inner
            // text is bad. A readable challenge of an earlier day, by contrast, is replaced
            // without being kept.
            EXPECT_EQ(services.memoryStore.keptAsideBytes(), std::vector<std::string>{bytes});
            ASSERT_TRUE(inStore(services.memoryStore)) << bytes;
            EXPECT_EQ(inStore(services.memoryStore)->getAsJSON(), challenge->getAsJSON());
        });
    }
}

TEST(DailyChallenges, LockIsSetSavedAndAnnouncedThroughThePlayerStateModel) {
    GameServices services(utcMs(2024, 3, 7, 12));
    UserModel& model = UserModel::getInstance();
    EventCounter locks(model, "daily_challenge_locked");
    // Called without an argument, lockDailyChallenge() reports the lock; with one, it sets it.
    EXPECT_FALSE(model.lockDailyChallenge());
    model.lockDailyChallenge(true);
    EXPECT_TRUE(DailyChallenges::todaysChallenge()->locked());
    EXPECT_TRUE(inStore(services.memoryStore)->locked());
    EXPECT_EQ(locks.count, 1);
    // Taking the lock off is saved and announced just like setting it, so the count goes to 2.
    model.lockDailyChallenge(false);
    EXPECT_FALSE(model.lockDailyChallenge());
    EXPECT_FALSE(inStore(services.memoryStore)->locked());
    EXPECT_EQ(locks.count, 2);
}

TEST(DailyChallenges, SaveReportsAFailedWrite) {
    GameServices services(utcMs(2024, 3, 7, 12));
    DailyChallenges::todaysChallenge();
    // Armed only after the first todaysChallenge(), because drawing a challenge saves it and that
    // write would use up the one failure.
    services.memoryStore.failNextWrites(1);
    EXPECT_FALSE(DailyChallenges::save());
    EXPECT_TRUE(DailyChallenges::save());
}

TEST(DailyChallenges, SummaryShowsTodaysChallengeAndTheTimeLeft) {
    GameServices services(utcMs(2024, 3, 7, 18, 30));
    json summary = DailyChallenges::summary();
    json stored = json::parse(DailyChallenges::todaysChallenge()->getAsJSON());
    // From 18:30 to midnight is five and a half hours.
    EXPECT_EQ(summary["timeRemaining"], "05:30:00");
    // With the time taken out, what is left has to equal the challenge's own JSON, so the summary
    // adds this one key and nothing else.
    summary.erase("timeRemaining");
    EXPECT_EQ(summary, stored);
}
