// The move from one child to several, and back, across a kill: a store from before (one child, no
// list) gets a second child, and a child is removed from three, the process killed just after
// each of the action's writes in turn. Whatever the moment, the restarted game finds either the
// old list or the new one, and every child it lists with their document, byte for byte as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "GameServices.h"
#include "KillingStore.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "models/PlayerRoster.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"

namespace {

const std::int64_t kNow = utcMs(2026, 3, 2, 10);
constexpr const char* kFinished = "finished";

std::string fileOf(const std::string& folder, const std::string& record) {
    return engine::FileLocalStore(folder).fileFor(record, "");
}

// The coins of every child the restarted game lists, by fur.
std::map<std::string, std::int64_t> coinsByChild() {
    PlayerRoster& roster = PlayerRoster::getInstance();
    std::map<std::string, std::int64_t> coins;
    for (int i = 0; i < static_cast<int>(roster.players().size()); ++i) {
        roster.choose(i);
        coins[roster.currentPlayer().colour] = UserDataModel::getInstance().getCoins();
    }
    return coins;
}

class PlayerMoveKill : public testing::Test {
protected:
    // One start on the folder's store; `body` runs with the writes counted from its start.
    void start(int killAt, const std::function<void(PlayerRoster&, UserDataModel&)>& body,
               std::string& out) {
        auto device = std::make_unique<engine::FileLocalStore>(folder.path());
        KillingStore killer(*device);
        GameServices services(kNow, 1, std::move(device));
        engine::services().store = &killer;
        PlayerRoster& roster = PlayerRoster::getInstance();
        UserDataModel& data = UserDataModel::getInstance();
        killer.arm(killAt);
        body(roster, data);
        out = kFinished;
    }
    std::string startOnce(const std::function<void(PlayerRoster&, UserDataModel&)>& body,
                          int killAt = 0) {
        return runInChild([&](std::string& out) { start(killAt, body, out); });
    }
    std::string bytesOf(const std::string& record) {
        return TempFolder::read(fileOf(folder.path(), record));
    }

    TempFolder folder;
};

TEST_F(PlayerMoveKill, ASecondChildAddedToAStoreFromBeforeKeepsEveryCoin) {
    startOnce([](PlayerRoster&, UserDataModel& data) {
        data.addCoins(2345);
        data.setPlayingLevel("Counting", "5");
    });
    const std::string firstChild = bytesOf(UserDataModel::RECORD_NAME);
    int killAt = 1;
    for (;; ++killAt) {
        const std::string run = startOnce(
            [](PlayerRoster& roster, UserDataModel&) { roster.addPlayer("blue", "Sam"); }, killAt);
        std::string seen = runInChild([&](std::string& out) {
            GameServices services(kNow, 1, std::make_unique<engine::FileLocalStore>(folder.path()));
            const std::size_t count = PlayerRoster::getInstance().players().size();
            const auto coins = coinsByChild();
            EXPECT_EQ(coins.at("orange"), 1500 + 2345) << "kill " << killAt;
            if (count == 2) {
                EXPECT_EQ(coins.at("blue"), 1500) << "kill " << killAt;
                EXPECT_EQ(PlayerRoster::getInstance().players()[1], (PlayerVO{"blue", "Sam"}));
            }
            out = std::to_string(count);
        });
        EXPECT_EQ(bytesOf(UserDataModel::RECORD_NAME), firstChild) << "kill " << killAt;
        if (run == kFinished) {
            EXPECT_EQ(seen, "2") << "the whole move ran";
            break;
        }
        EXPECT_TRUE(seen == "1" || seen == "2") << "kill " << killAt << ": " << seen;
        // Back to the old layout for the next kill, as a store from before.
        std::filesystem::remove(fileOf(folder.path(), PlayerRoster::RECORD_NAME));
    }
    EXPECT_GE(killAt, 3) << "the document and the list are written apart, the list last";
}

TEST_F(PlayerMoveKill, ARemovedChildLeavesTheOthersWholeAndANewOneOfTheirFurStartsAfresh) {
    startOnce([](PlayerRoster& roster, UserDataModel& data) {
        ASSERT_TRUE(roster.addPlayer("blue", "Sam"));
        ASSERT_TRUE(roster.addPlayer("green", "Li"));
        for (int child = 0; child < 3; ++child) {
            roster.choose(child);
            data.addCoins(100 * (child + 1));
        }
    });
    const std::string orange = bytesOf(UserDataModel::RECORD_NAME);
    const std::string green = bytesOf("user_data_pindo_v2_green");
    const std::string list = bytesOf(PlayerRoster::RECORD_NAME);
    const std::string blue = bytesOf("user_data_pindo_v2_blue");
    int killAt = 1;
    for (;; ++killAt) {
        const std::string run = startOnce(
            [](PlayerRoster& roster, UserDataModel&) {
                roster.choose(1);
                roster.removePlayer(1);
            },
            killAt);
        std::string seen = runInChild([&](std::string& out) {
            GameServices services(kNow, 1, std::make_unique<engine::FileLocalStore>(folder.path()));
            const auto coins = coinsByChild();
            EXPECT_EQ(coins.at("orange"), 1600) << "kill " << killAt;
            EXPECT_EQ(coins.at("green"), 1800) << "kill " << killAt;
            if (coins.contains("blue")) {
                EXPECT_EQ(coins.at("blue"), 1700) << "kill " << killAt;
            } else {
                // The fur given again after the kill: a fresh start, never the removed child's.
                PlayerRoster& roster = PlayerRoster::getInstance();
                EXPECT_TRUE(roster.addPlayer("blue", ""));
                roster.choose(2);
                EXPECT_EQ(UserDataModel::getInstance().getCoins(), 1500) << "kill " << killAt;
            }
            out = std::to_string(coins.size());
        });
        EXPECT_EQ(bytesOf(UserDataModel::RECORD_NAME), orange) << "kill " << killAt;
        EXPECT_EQ(bytesOf("user_data_pindo_v2_green"), green) << "kill " << killAt;
        EXPECT_TRUE(seen == "2" || seen == "3") << "kill " << killAt << ": " << seen;
        if (run == kFinished) break;
        // The three children again for the next kill.
        TempFolder::write(fileOf(folder.path(), PlayerRoster::RECORD_NAME), list);
        TempFolder::write(fileOf(folder.path(), "user_data_pindo_v2_blue"), blue);
    }
    EXPECT_GE(killAt, 3) << "the list, then the document kept aside";
}

}  // namespace
