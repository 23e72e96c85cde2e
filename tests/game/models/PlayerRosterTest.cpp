// Several children on one device, each start of the app in a process of its own on a store in a
// folder: a store from before opens as one child without a write, each child keeps their own
// progress, daily challenge and dressing across switches and restarts, the music switch stays the
// device's, and adding and removing children keeps every other child whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "GameServices.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "models/PlayerRoster.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"

namespace {

// The starts share this moment, so a daily challenge saved in one start is still today's in the
// next.
const std::int64_t kNow = utcMs(2026, 3, 2, 10);

std::vector<PlayerVO> players(std::initializer_list<std::pair<const char*, const char*>> list) {
    std::vector<PlayerVO> out;
    for (const auto& [colour, name] : list) out.push_back({colour, name});
    return out;
}

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    // The map sorts by file name, so two snapshots compare equal whatever order the directory is
    // walked in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = TempFolder::read(entry.path().string());
    }
    return files;
}

// The folder belongs to the test and outlives each start, so it is what one start leaves for the
// next. Variables a body changes in its own process do not come back to the test.
class PlayerRosterTest : public testing::Test {
protected:
    // One start of the app's models on the folder's store, in a process of its own.
    void start(const std::function<void(PlayerRoster&, UserDataModel&)>& body) {
        runInChild([&](std::string&) {
            // The services, with the folder's store among them, stand before the models are first
            // asked for, and last until the body has returned.
            GameServices services(kNow, 1, std::make_unique<engine::FileLocalStore>(folder.path()));
            body(PlayerRoster::getInstance(), UserDataModel::getInstance());
        });
    }
    // The folder's files whose name holds `part`.
    std::vector<std::string> filesNamed(const std::string& part) {
        std::vector<std::string> found;
        for (const auto& [name, bytes] : filesOf(folder.path())) {
            // A match on part of the name finds files whose ending the test cannot know
            // beforehand; the result holds their bytes, not their names.
            if (name.find(part) != std::string::npos) found.push_back(bytes);
        }
        return found;
    }

    TempFolder folder;
};

TEST_F(PlayerRosterTest, AStoreFromBeforeOpensAsOneOrangeChildWithoutAWrite) {
    start([](PlayerRoster&, UserDataModel& data) {
        data.addCoins(321);
        data.setPlayingLevel("Addition", "3");
        ASSERT_TRUE(data.buyCostume("hat", "costume0013", 600));
    });
    // Taken between the two starts, when the first process has finished its writes.
    const auto before = filesOf(folder.path());
    // Two empty snapshots would also compare equal and prove nothing.
    ASSERT_FALSE(before.empty());
    start([](PlayerRoster& roster, UserDataModel& data) {
        EXPECT_EQ(roster.players(), players({{"orange", ""}}));
        EXPECT_EQ(roster.current(), 0);
        EXPECT_EQ(data.recordName(), UserDataModel::RECORD_NAME);
        // 1500 to begin with, 321 added and 600 paid for the hat leave 1221.
        EXPECT_EQ(data.getCoins(), 1500 + 321 - 600);
        EXPECT_EQ(data.getuserLevel("Addition"), "3");
        EXPECT_EQ(data.getPurchasedCostumes()["hat"], nlohmann::json({"costume0013"}));
    });
    // The bytes are compared as well as the names, so neither a new children's list nor a
    // rewritten document would pass.
    EXPECT_EQ(filesOf(folder.path()), before);
}

TEST_F(PlayerRosterTest, EachChildKeepsTheirOwnProgressAcrossSwitchesAndRestarts) {
    start([](PlayerRoster& roster, UserDataModel& data) {
        ASSERT_TRUE(roster.addPlayer("blue", "Sam"));
        ASSERT_TRUE(roster.addPlayer("green", ""));
        data.addCoins(100);
        // The same data reference serves all the children: choose() changes whose document it
        // reads and writes.
        roster.choose(1);
        EXPECT_EQ(data.getCoins(), 1500) << "a new child starts afresh";
        data.addCoins(7);
        data.setPlayingLevel("Division", "4");
        ASSERT_TRUE(data.buyCostume("hat", "costume0013", 600));
        data.addPindoCostumes("hat", "costume0013");
        roster.choose(2);
        EXPECT_EQ(data.getCoins(), 1500);
        EXPECT_EQ(data.getuserLevel("Division"), "1");
        roster.choose(0);
        EXPECT_EQ(data.getCoins(), 1600);
        EXPECT_FALSE(data.getPurchasedCostumes().contains("hat"));
    });
    start([](PlayerRoster& roster, UserDataModel& data) {
        EXPECT_EQ(roster.players(), players({{"orange", ""}, {"blue", "Sam"}, {"green", ""}}));
        EXPECT_EQ(roster.current(), 0);
        EXPECT_EQ(data.getCoins(), 1600);
        // The first child is still the current one here, so costumesOf() gives another child's
        // dressing without a switch.
        EXPECT_EQ(roster.costumesOf(1)["hat"]["value"], "costume0013");
        EXPECT_EQ(roster.costumesOf(0), data.getPindoCostumes());
        roster.choose(1);
        EXPECT_EQ(data.recordName(), "user_data_pindo_v2_blue");
        // The blue child's 1500, plus 7, less the 600 for the hat, is 907; the 100 coins added
        // before the switch stayed with orange.
        EXPECT_EQ(data.getCoins(), 1500 + 7 - 600);
        EXPECT_EQ(data.getuserLevel("Division"), "4");
        EXPECT_EQ(data.getPindoCostumes()["hat"]["value"], "costume0013");
        roster.choose(2);
        EXPECT_EQ(data.getCoins(), 1500);
    });
}

TEST_F(PlayerRosterTest, EachChildHasTheirOwnDailyChallenge) {
    start([](PlayerRoster& roster, UserDataModel&) {
        ASSERT_TRUE(roster.addPlayer("purple", ""));
        roster.choose(1);
        // The lock is set on the challenge of the child chosen just before, and save() puts it on
        // the device for the next start.
        DailyChallenges::todaysChallenge()->setLocked(true);
        ASSERT_TRUE(DailyChallenges::save());
        roster.choose(0);
        EXPECT_FALSE(DailyChallenges::todaysChallenge()->locked());
    });
    start([](PlayerRoster& roster, UserDataModel&) {
        EXPECT_FALSE(DailyChallenges::todaysChallenge()->locked());
        roster.choose(1);
        EXPECT_TRUE(DailyChallenges::todaysChallenge()->locked());
    });
}

TEST_F(PlayerRosterTest, TheMusicSwitchIsTheDevicesNotAChilds) {
    start([](PlayerRoster& roster, UserDataModel& data) {
        ASSERT_TRUE(roster.addPlayer("blue", ""));
        roster.choose(1);
        // Switched off while the second child plays, then read in a new start where the first
        // child is current. Later the first child switches it on and the second one sees that, so
        // both directions are covered.
        data.setPindoMusic(false);
    });
    start([](PlayerRoster& roster, UserDataModel& data) {
        EXPECT_FALSE(data.getPindoMusic()) << "the first child's start plays no music";
        roster.choose(1);
        EXPECT_FALSE(data.getPindoMusic());
        roster.choose(0);
        data.setPindoMusic(true);
        roster.choose(1);
        EXPECT_TRUE(data.getPindoMusic());
    });
}

// One addPlayer() call that must be refused, with the children to add first. The name becomes the
// end of the test's name, so it has to be unique and made of letters, digits and underscores.
struct Refusal {
    const char* name;
    std::vector<const char*> added;  // before the refused one
    const char* colour;
};

class PlayerRosterRefusal : public PlayerRosterTest, public testing::WithParamInterface<Refusal> {};

TEST_P(PlayerRosterRefusal, NothingIsAddedOrWritten) {
    const Refusal& refusal = GetParam();
    start([&](PlayerRoster& roster, UserDataModel&) {
        for (const char* colour : refusal.added) ASSERT_TRUE(roster.addPlayer(colour, ""));
        // Both snapshots come after the accepted children, so a difference can stem from the
        // refused call alone.
        const std::vector<PlayerVO> before = roster.players();
        const auto files = filesOf(folder.path());
        EXPECT_FALSE(roster.addPlayer(refusal.colour, "Zoe"));
        EXPECT_FALSE(roster.lastError().empty());
        EXPECT_EQ(roster.players(), before);
        EXPECT_EQ(filesOf(folder.path()), files);
    });
}

// Orange is there from the start, so blue, green and purple bring the list to four before the
// fifth child is tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRosterRefusal,
    testing::Values(Refusal{"orange_is_the_first_childs", {}, "orange"},
                    Refusal{"a_fur_taken", {"green"}, "green"}, Refusal{"not_a_fur", {}, "pink"},
                    Refusal{"no_fur", {}, ""},
                    Refusal{"a_fifth_child", {"blue", "green", "purple"}, "blue"}),
    [](const auto& info) { return std::string(info.param.name); });

// Spaces at the ends go, and a run of them or a tab becomes one space. Other signs drop out
// without leaving a gap, as do both bytes of an accented letter. The thirteen letters of
// "Maximilianaaa" are cut to twelve, and a name of spaces alone ends up empty.
TEST(PlayerRosterNames, AreKeptAsLettersDigitsAndSingleSpaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sam", "Sam"},     {"  Sam  ", "Sam"},         {"Ann   Marie", "Ann Marie"},
        {"a\tb", "a b"},    {"Bob<b>\"x\"", "Bobbx"},   {"Maximilianaaa", "Maximilianaa"},
        {"Zoe 2", "Zoe 2"}, {"\xC3\x89lodie", "lodie"}, {"   ", ""},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(PlayerRoster::cleanName(typed), kept) << typed;
    }
}

TEST_F(PlayerRosterTest, RemovingAChildKeepsTheirDocumentAsideAndTheOthersWhole) {
    start([](PlayerRoster& roster, UserDataModel& data) {
        ASSERT_TRUE(roster.addPlayer("blue", "Sam"));
        ASSERT_TRUE(roster.addPlayer("green", "Li"));
        for (int child = 0; child < 3; ++child) {
            roster.choose(child);
            // The three children end with 1501, 1502 and 1503 coins, so each amount below tells
            // whose document was read.
            data.addCoins(child + 1);
        }
        roster.choose(1);
        ASSERT_TRUE(roster.removePlayer(1));
        EXPECT_EQ(roster.players(), players({{"orange", ""}, {"green", "Li"}}));
        EXPECT_EQ(roster.current(), 0) << "the child playing gave way to the first one left";
        EXPECT_EQ(data.getCoins(), 1501);
    });
    std::vector<std::string> kept = filesNamed("user_data_pindo_v2_blue.json.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    // The document is stored as JSON text inside a JSON string, so its quotes carry backslashes in
    // the file, and the search text has to include them.
    EXPECT_NE(kept[0].find("\\\"coins\\\":1502"), std::string::npos) << kept[0];
    start([](PlayerRoster& roster, UserDataModel& data) {
        EXPECT_EQ(roster.players(), players({{"orange", ""}, {"green", "Li"}}));
        EXPECT_EQ(data.getCoins(), 1501);
        // Green was third and moved up to index 1 when blue was removed.
        roster.choose(1);
        EXPECT_EQ(data.getCoins(), 1503);
        ASSERT_TRUE(roster.addPlayer("blue", ""));
        roster.choose(2);
        EXPECT_EQ(data.getCoins(), 1500) << "the removed child's progress is not the new one's";
        roster.choose(1);
        // Orange leaves from in front of the child playing, so green's index falls from 1 to 0
        // while its document stays the open one.
        ASSERT_TRUE(roster.removePlayer(0));
        EXPECT_EQ(roster.current(), 0) << "green, playing, moved up";
        EXPECT_EQ(data.getCoins(), 1503);
        ASSERT_TRUE(roster.removePlayer(1));
        EXPECT_FALSE(roster.removePlayer(0)) << "the last child stays";
        EXPECT_EQ(roster.players(), players({{"green", "Li"}}));
    });
    start([](PlayerRoster& roster, UserDataModel& data) {
        EXPECT_EQ(roster.players(), players({{"green", "Li"}}));
        // The record follows the fur and not the place in the list: green keeps its own record
        // even as the first and sole child.
        EXPECT_EQ(data.recordName(), "user_data_pindo_v2_green");
        EXPECT_EQ(data.getCoins(), 1503);
    });
}

// The fur survives because it is part of the document's record name. The typed name was in the
// list alone, so the rebuilt entry has an empty one.
TEST_F(PlayerRosterTest, AListThatCannotBeReadIsRebuiltFromTheChildrensDocuments) {
    start([](PlayerRoster& roster, UserDataModel& data) {
        ASSERT_TRUE(roster.addPlayer("purple", "Li"));
        roster.choose(1);
        data.addCoins(44);
    });
    engine::FileLocalStore files(folder.path());
    const std::string list = files.fileFor(PlayerRoster::RECORD_NAME, "");
    // Three kinds of damage: text cut off in the middle, a number in place of the array, and an
    // entry without its fields.
    for (const char* damage : {"{\"players\": [", "{\"players\": 7}", "{\"players\": [{}]}"}) {
        TempFolder::write(list, damage);
        start([](PlayerRoster& roster, UserDataModel& data) {
            EXPECT_EQ(roster.players(), players({{"orange", ""}, {"purple", ""}}));
            roster.choose(1);
            EXPECT_EQ(data.getCoins(), 1544);
        });
    }
}

}  // namespace
