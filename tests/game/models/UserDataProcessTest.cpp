// The player document across processes: runs that follow each other, a run killed in the middle
// of a burst of changes, and the real model started on damaged stored documents.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "DocumentMutator.h"
#include "DocumentShape.h"
#include "GameContext.h"
#include "PlayerServices.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/Services.h"
#include "models/GameTable.h"
#include "models/PowerUpTable.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"

using nlohmann::json;

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playerdata-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// Runs `body` in a child process with the player document on a file store in `folder`; the
// child's exit status is body's result (0 = fine).
int runInChild(const std::string& folder, const std::function<int(UserDataModel&)>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        GameContext context;
        engine::FileLocalStore store(folder);
        engine::services().store = &store;
        ::_exit(body(UserDataModel::getInstance()));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The document as a fresh store opened on `folder` sees it, or nothing.
std::optional<json> storedIn(const std::string& folder) {
    engine::FileLocalStore store(folder);
    const json* text = store.open(UserDataModel::RECORD_NAME).get(UserDataModel::PROPERTY_NAME);
    if (text == nullptr || !text->is_string()) return std::nullopt;
    return UserDataDocument::parse(text->get<std::string>());
}

TEST(UserDataAcrossRuns, FirstRunThenSecondRunInAnotherProcess) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    int first = runInChild(folder.path, [](UserDataModel& data) {
        if (data.document() != UserDataDocument::firstRun()) return 1;
        data.addCoins(250);
        data.setPlayingLevel("Multiplication", "3");
        data.setScore("Multiplication", true, 420);
        data.addPurchasedPindoCostumes("hats", "costume0002");
        data.setPindoMusic(false);
        data.getPindoCostumes()["later"] = {{"part", "later"}, {"value", "costume0050"}};
        data.resetRoundScore("Multiplication", 0);  // never written: no operation follows
        return data.lastWriteSucceeded() ? 0 : 2;
    });
    ASSERT_EQ(first, 0);

    // The second run is this process.
    GameContext context;
    engine::FileLocalStore store(folder.path);
    engine::services().store = &store;
    UserDataModel& data = UserDataModel::getInstance();
    EXPECT_EQ(data.getCoins(), 1750);
    EXPECT_EQ(data.getPlayingLevel("Multiplication"), "3");
    EXPECT_EQ(data.getuserLevel("Multiplication"), "3");
    EXPECT_EQ(data.getHighScore("Multiplication"), 420);
    EXPECT_EQ(data.getRoundScore("Multiplication"), 420);
    EXPECT_EQ(data.getPurchasedCostumes(), (json{{"hats", {"costume0002"}}}));
    EXPECT_FALSE(data.getPindoMusic());
    // Changed in place after the last write and never written.
    EXPECT_FALSE(data.getPindoCostumes().contains("later"));
    EXPECT_EQ(data.getBonus(UserDataModel::BONUS_HINT), 3);
    engine::services().store = nullptr;
}

// Each round: a child makes changes as fast as it can and reports each one once its operation
// has returned; it is killed mid-burst. Every reported change must be there on the next start.
TEST(UserDataAcrossRuns, ChangesSurviveAKillInTheMiddleOfABurst) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::int64_t coinsBefore = 1500;
    for (int round = 0; round < 3; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            GameContext context;
            engine::FileLocalStore store(folder.path);
            engine::services().store = &store;
            UserDataModel& data = UserDataModel::getInstance();
            for (int i = 0;; ++i) {
                if (i % 2 == 0) {
                    data.addCoins(1);
                } else {
                    data.addPurchasedPindoCostumes("burst",
                                                   std::to_string(round) + "-" + std::to_string(i));
                }
                char done = 1;
                if (::write(pipeEnds[1], &done, 1) != 1) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        int confirmed = 0;
        int wanted = 50 + 37 * round;
        char done = 0;
        while (confirmed < wanted && ::read(pipeEnds[0], &done, 1) == 1) ++confirmed;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(confirmed, wanted);

        std::optional<json> stored = storedIn(folder.path);
        ASSERT_TRUE(stored.has_value()) << "round " << round;
        EXPECT_EQ(firstFaultOf(*stored), "");
        const json& burst = (*stored)["gameData"]["purchasedCostumes"]["burst"];
        std::int64_t coins = (*stored)["gameData"]["coins"].get<std::int64_t>();
        int roundCostumes = 0;
        for (const json& item : burst) {
            if (item.get<std::string>().rfind(std::to_string(round) + "-", 0) == 0) ++roundCostumes;
        }
        // Confirmed: (confirmed + 1) / 2 coin changes and confirmed / 2 costume changes; the
        // child may have finished a few more before the kill landed.
        EXPECT_GE(coins - coinsBefore, (confirmed + 1) / 2) << "round " << round;
        EXPECT_GE(roundCostumes, confirmed / 2) << "round " << round;
        coinsBefore = coins;
    }
    // The next start, in this process, reads it all back.
    GameContext context;
    engine::FileLocalStore store(folder.path);
    engine::services().store = &store;
    UserDataModel& data = UserDataModel::getInstance();
    EXPECT_GE(data.getCoins(), 1500 + 25 + 44 + 62);
    EXPECT_EQ(data.document(), *storedIn(folder.path));
    engine::services().store = nullptr;
}

// The real model, started on damaged documents, runs every operation without failing and keeps
// its invariants. One child per document, so each starts the single instance afresh.
TEST(UserDataAcrossRuns, RealModelWorksOnDamagedStoredDocuments) {
    DocumentMutator mutator(99);
    int children = 0;
    for (int round = 0; round < 25; ++round) {
        for (const std::string& text : mutator.next(1)) {
            ++children;
            pid_t pid = ::fork();
            if (pid == 0) {
                PlayerServices services;
                services.storeText(text);
                UserDataModel& data = UserDataModel::getInstance();
                if (!firstFaultOf(data.document()).empty()) ::_exit(1);
                data.removeCoins(data.getCoins() + 1);
                if (data.getCoins() != 0) ::_exit(2);
                for (const PowerUpTable::Row* powerUp : PowerUpTable::ROWS) {
                    const char* type = powerUp->key;
                    data.addBonus(1, type);
                    data.removeABonus(type);
                    data.removeABonus(type);
                    if (data.getBonus(type) < 0) ::_exit(3);
                }
                for (const GameTable::Row* game : GameTable::ROWS) {
                    const char* id = game->subjectId;
                    data.setPlayingLevel(id, "2");
                    data.resetRoundScore(id, 0);
                    data.setScore(id, true, 100);
                    if (data.getHighScore(id) < 100 || data.getuserLevel(id).empty()) ::_exit(4);
                }
                data.addPindoCostumes("hats", "c1");
                data.addPurchasedPindoCostumes("hats", "c1");
                data.setPindoMusic(!data.getPindoMusic());
                std::optional<json> stored = services.stored();
                if (!stored || *stored != data.document()) ::_exit(5);
                ::_exit(data.lastWriteSucceeded() ? 0 : 6);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << text.substr(0, 300);
            ASSERT_EQ(WEXITSTATUS(status), 0) << text.substr(0, 300);
        }
    }
    EXPECT_EQ(children, 50);
}

}  // namespace
