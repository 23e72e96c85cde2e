// A reward and what earns it survive a stop of the process at any of their writes together: the
// first time at level 2 and its 200 coins, a daily challenge's prize and the challenge's lock.
// The game is killed at each write in a child process and started again on the same folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "ChildProcess.h"
#include "GameFlowFixture.h"
#include "KillingStore.h"
#include "TempFolder.h"
#include "engine/runtime/Services.h"
#include "models/UserModel.h"

namespace {

enum class Pair { LevelTwo, DailyPrize };

struct KillCase {
    const char* name;
    Pair pair;
    int killAt;  // the write after which the process ends, counted from the right answer
    bool rewardStored;
};

constexpr std::int64_t kStartCoins = 1500;
constexpr std::int64_t kReward = 200;  // the level's coins, and the challenge's prize below

class RewardPairKill : public testing::TestWithParam<KillCase> {
protected:
    engine::HeadlessServiceOptions onFolder() const {
        engine::HeadlessServiceOptions options;
        options.storeFolder = folder.path();
        return options;
    }
    static std::function<void(engine::LocalStore&)> challengeOf(Pair pair) {
        if (pair == Pair::DailyPrize) return GameFlow::challenge("Addition", "row", 1, "coin", 200);
        return GameFlow::challenge("Subtraction", "row", 5, "coin", 200);
    }
    // The game at level 1 one right answer short of its reward.
    static void startShortOfTheReward(GameFlow& flow, Pair pair) {
        flow.data().setPlayingLevel("Addition", "1");
        flow.start("Addition");
        if (pair == Pair::LevelTwo) flow.data().resetRoundScore("Addition", 990);
    }
    // True when the reward is in the player document, checking that what earns it is with it.
    bool rewardStored(GameFlow& flow, Pair pair) {
        bool paid = flow.data().getCoins() == kStartCoins + kReward;
        EXPECT_TRUE(paid || flow.data().getCoins() == kStartCoins) << flow.data().getCoins();
        bool earned = pair == Pair::LevelTwo ? flow.data().getuserLevel("Addition") == "2"
                                             : UserModel::getInstance().lockDailyChallenge();
        EXPECT_EQ(paid, earned) << "a reward without what earns it, or the other way round";
        return paid;
    }

    TempFolder folder;
};

TEST_P(RewardPairKill, NeitherPaysTwiceNorLosesTheReward) {
    const KillCase& kill = GetParam();
    std::string survived = runInChild([&](std::string& out) {
        std::unique_ptr<KillingStore> killer;
        GameFlow flow(
            [&](engine::LocalStore& device) {
                challengeOf(kill.pair)(device);
                killer = std::make_unique<KillingStore>(device);
                engine::services().store = killer.get();
            },
            onFolder());
        startShortOfTheReward(flow, kill.pair);
        killer->arm(kill.killAt);
        flow.answerRight();
        flow.advance(3000);
        out = "the game made fewer writes than " + std::to_string(kill.killAt);
    });
    ASSERT_EQ(survived, "") << survived;

    GameFlow again({}, onFolder());
    EXPECT_EQ(rewardStored(again, kill.pair), kill.rewardStored);
    startShortOfTheReward(again, kill.pair);
    again.answerRight();
    EXPECT_EQ(again.data().getCoins(), kStartCoins + kReward);
    EXPECT_TRUE(rewardStored(again, kill.pair));
}

// The right answer first writes it into the grown-ups' practice report, then the score with the
// level it reaches (and the level's coins when it is new), then drawing the next question writes
// the level again; the daily check then writes the prize with its mark, and the challenge's lock
// in its own record.
INSTANTIATE_TEST_SUITE_P(
    Writes, RewardPairKill,
    testing::Values(KillCase{"level_with_the_score", Pair::LevelTwo, 2, true},
                    KillCase{"level_after_the_next_question", Pair::LevelTwo, 3, true},
                    KillCase{"prize_before_the_prize", Pair::DailyPrize, 3, false},
                    KillCase{"prize_after_the_prize", Pair::DailyPrize, 4, true},
                    KillCase{"prize_after_the_lock", Pair::DailyPrize, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
