// Today's challenge across starts whose clocks disagree: each start is a process of its own on
// one store folder, plays today's challenge through and tells the coins it ends with.
#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "GameFlowFixture.h"
#include "TempFolder.h"
#include "models/UserModel.h"

namespace {

constexpr std::int64_t kHourMs = 3600000;
// 4 January 2027, 10:00 in the device's zone (Europe/London keeps UTC in winter).
constexpr std::int64_t kTodayAtTen = 1799056800000;

struct Start {
    const char* what;
    std::int64_t at;
    std::int64_t coinsAfter;
};

// Plays today's challenge as a child would: five right answers in its game complete either kind.
std::int64_t playTodaysChallenge(const std::string& folder, std::int64_t at) {
    std::string coins = runInChild([&](std::string& out) {
        engine::HeadlessServiceOptions options;
        options.storeFolder = folder;
        GameFlow flow({}, options, at);
        flow.start(DailyChallenges::todaysChallenge()->subject());
        for (int answer = 0; answer < 5; ++answer) flow.answerRight();
        flow.advance(3000);
        EXPECT_TRUE(UserModel::getInstance().lockDailyChallenge()) << "the day shows completed";
        out = std::to_string(flow.data().getCoins());
    });
    return coins.empty() ? -1 : std::stoll(coins);
}

// The start with the clock a day back discards today's challenge as one of a later day and draws
// another; neither it nor the one drawn back on the right day may pay today's prize again.
TEST(DailyPrizeClock, AClockSetBackForOneStartNeverPaysADayTwice) {
    const Start starts[] = {
        {"today at ten", kTodayAtTen, 1600},
        {"the clock set back a day", kTodayAtTen - 24 * kHourMs, 1600},
        {"today at eleven", kTodayAtTen + kHourMs, 1600},
        {"the next day", kTodayAtTen + 24 * kHourMs, 1700},
    };
    TempFolder folder;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        EXPECT_EQ(playTodaysChallenge(folder.path(), start.at), start.coinsAfter);
    }
}

}  // namespace
