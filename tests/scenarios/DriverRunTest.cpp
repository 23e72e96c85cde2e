// The built driver run as a person runs it: a command script in, one JSON line per command out.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"

namespace {

struct DriverRun {
    std::vector<nlohmann::json> answers;
    int status = -1;
};

// `store` is the test's folder, not the store itself: the script goes straight into it and the
// driver keeps its data in the "store" subfolder. Only standard output is collected.
DriverRun runDriver(const std::string& store, const std::string& script) {
    std::string scriptFile = store + "/commands.txt";
    std::ofstream(scriptFile) << script;
    std::string command = std::string(MATHSAPP_TEST_BINARY_DIR) + "/mathsapp-driver --store " +
                          store + "/store " + scriptFile + " 2>/dev/null";
    DriverRun run;
    FILE* out = popen(command.c_str(), "r");
    // Each fgets result is parsed by itself, so an answer has to fit in 65,535 characters
    // including its newline. Text that is not JSON makes parse throw.
    char line[1 << 16];
    while (out && std::fgets(line, sizeof line, out))
        run.answers.push_back(nlohmann::json::parse(line));
    // If popen fails, raw is -1, which does not count as a normal exit, so the status stays -1.
    int raw = out ? pclose(out) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

class DriverRunTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/driver-run-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(DriverRunTest, AnEmptyStoreStartsWithTheFirstRunDocumentOnDisk) {
    DriverRun run = runDriver(folder, "wait 100\nstate\nquit\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.answers.size(), 3u);
    // Answers follow the order of the commands: index 0 is the wait, 1 the state, 2 the quit.
    const nlohmann::json& state = run.answers[1];
    EXPECT_TRUE(state["started"]);
    const nlohmann::json& data = state["document"]["gameData"];
    EXPECT_EQ(data["coins"], 1500);
    EXPECT_EQ(data["music"], true);
    for (const char* kind : {"skips", "hourGlasses", "hints", "batteries"}) {
        EXPECT_EQ(data["bonus"][kind], 3) << kind;
    }
    for (const char* game : {"Addition", "Subtraction", "Multiplication", "Division", "Percentage",
                             "Counting", "Number_Search", "Mixed_Bag"}) {
        EXPECT_EQ(data[game]["userLevel"], "1") << game;
        EXPECT_EQ(data[game]["playingLevel"], "1") << game;
    }
    // What is on disk already equals what is in memory, before the quit is handled.
    EXPECT_EQ(state["stored"], state["document"]);
    EXPECT_TRUE(state["dailyChallenge"].contains("timeRemaining"));
}

TEST_F(DriverRunTest, TheBackKeyAsksAndQuitEndsTheProcessCleanly) {
    DriverRun run = runDriver(folder,
                              "wait 100\nkey back\ntap resume\nwait 100\nkey back\ntap quit\n"
                              "wait 100\n");
    EXPECT_EQ(run.status, 0);
    // The script holds seven commands. Six answers mean that the last wait never ran, because "tap
    // quit", the sixth, ended the process.
    ASSERT_EQ(run.answers.size(), 6u) << "the process must end at the quit";
    EXPECT_EQ(run.answers[2]["hit"], "resume");
    EXPECT_EQ(run.answers[5]["hit"], "quit");
    EXPECT_EQ(run.answers[5]["exit"], 0);
}

TEST_F(DriverRunTest, ASecondRunReadsWhatIsOnTheDevice) {
    // The first run creates the record, so the property read below exists.
    ASSERT_EQ(runDriver(folder, "quit\n").status, 0);
    {
        // The inner block destroys this store before the second process opens the same folder.
        engine::FileLocalStore store(folder + "/store");
        engine::LocalRecord& record = store.open("user_data_pindo_v2");
        ASSERT_NE(record.get("jsonstring"), nullptr);
        // The property holds the document as text, so it is parsed, changed and dumped back into a
        // string.
        auto document = nlohmann::json::parse(record.get("jsonstring")->get<std::string>());
        document["gameData"]["coins"] = 4321;
        record.set("jsonstring", document.dump());
        ASSERT_TRUE(record.flush());
    }
    DriverRun second = runDriver(folder, "state\nquit\n");
    ASSERT_EQ(second.status, 0);
    // The new amount must show both in the running game and in what the store holds, so the start
    // neither ignored nor overwrote it.
    EXPECT_EQ(second.answers[0]["document"]["gameData"]["coins"], 4321);
    EXPECT_EQ(second.answers[0]["stored"]["gameData"]["coins"], 4321);
}

}  // namespace
