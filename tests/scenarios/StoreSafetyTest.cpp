// Runs of the built programs where the store cannot keep progress or is in use: every failed
// write shows in the driver's state and on standard error while the game goes on; a second copy
// of the game on one store is refused before it reads anything; the desktop binary answers its
// arguments without starting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

// A folder mounted for the test (read-only, or a tiny file system), unmounted at the end. Mounts
// need root; without it the test says so and is skipped.
class Mount {
public:
    Mount(const std::string& target, const char* type, const char* source, unsigned long flags,
          const char* data)
        : target_(target) {
        // A failed mount does not throw; the test asks mounted() and decides whether to skip or
        // fail. The reason is taken from errno at once, before another call can overwrite it.
        mounted_ = ::mount(source, target.c_str(), type, flags, data) == 0;
        if (!mounted_) reason_ = std::strerror(errno);
    }
    ~Mount() {
        // MNT_DETACH takes the mount out of the tree even if something still uses it. Each test
        // declares its TempFolder first, so the mount is gone before the folder is destroyed.
        if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

private:
    std::string target_;
    bool mounted_ = false;
    std::string reason_;
};

void fillUp(const std::string& folder) {
    int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    std::string block(4096, 'f');
    // Writes until the system refuses more; a 64k file system takes at most 16 blocks of 4096
    // bytes. Call this only on a small mounted file system, as on an ordinary one the loop would
    // go on until the disk is full.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

void expectWritesReportedAndPlayGoesOn(const ProcessRun& run) {
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.errors;
    // kScript has three commands with one answer each, so answers[1] is the reply to "state". The
    // count is checked first because the indexing below relies on it.
    ASSERT_EQ(run.answers.size(), 3u) << run.output << run.errors;
    const nlohmann::json& state = run.answers[1];
    EXPECT_TRUE(state["started"]);
    EXPECT_EQ(state["document"]["gameData"]["coins"], 1500) << "held in memory";
    // Must stop here when the list is empty, since the next line takes its first entry.
    ASSERT_FALSE(state["storeErrors"].empty());
    const nlohmann::json& first = state["storeErrors"][0];
    EXPECT_EQ(first["record"], "user_data_pindo_v2");
    EXPECT_FALSE(first["kind"].get<std::string>().empty());
    EXPECT_GE(first["count"], 1);
    EXPECT_NE(run.errors.find("progress not saved: record \"user_data_pindo_v2\""),
              std::string::npos)
        << run.errors;
}

// The wait comes before "state" so that the game has run for a while, and tried its writes, by the
// time its errors are read.
const char* const kScript = "wait 1500\nstate\nquit\n";

}  // namespace

TEST(StoreWriteFailure, AStoreNamingAFileIsReportedAndTheGamePlaysOn) {
    TempFolder root;
    std::string file = root.path() + "/not-a-folder";
    TempFolder::write(file, "a file");
    expectWritesReportedAndPlayGoesOn(runDriverOn(root.path(), file, kScript));
    // The file in the store's place must come through untouched, neither replaced nor written
    // over.
    EXPECT_EQ(TempFolder::read(file), "a file");
}

TEST(StoreWriteFailure, AReadOnlyFolderIsReportedAndTheGamePlaysOn) {
    TempFolder root;
    std::string store = root.path() + "/store";
    std::filesystem::create_directory(store);
    // Binding the folder onto itself makes it a mount of its own, whose flags can then be changed
    // without touching the file system around it.
    Mount bind(store, nullptr, store.c_str(), MS_BIND, nullptr);
    if (!bind.mounted()) GTEST_SKIP() << "cannot bind-mount a folder: " << bind.reason();
    // Linux ignores MS_RDONLY when a bind mount is first made, so it takes this second call. It
    // changes the existing mount and adds none: this object's destructor runs first and removes
    // it, and the other's umount2 then finds nothing, a result that is ignored.
    Mount readOnly(store, nullptr, store.c_str(), MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
    // Once the first mount has worked, mounting is evidently allowed, so a failure here fails the
    // test and does not skip it.
    ASSERT_TRUE(readOnly.mounted()) << readOnly.reason();
    expectWritesReportedAndPlayGoesOn(runDriverOn(root.path(), store, kScript));
}

TEST(StoreWriteFailure, AFullFileSystemIsReportedAndTheGamePlaysOn) {
    TempFolder root;
    std::string store = root.path() + "/store";
    std::filesystem::create_directory(store);
    Mount tiny(store, "tmpfs", "tmpfs", 0, "size=64k");
    if (!tiny.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << tiny.reason();
    // The space has to be used up before the driver starts, or its first writes would succeed.
    fillUp(store);
    ProcessRun run = runDriverOn(root.path(), store, kScript);
    expectWritesReportedAndPlayGoesOn(run);
    // The system's own text for a full disk must appear, which tells this failure from the
    // read-only one.
    EXPECT_NE(run.errors.find(std::strerror(ENOSPC)), std::string::npos) << run.errors;
}

// The first copy holds the store while the second tries; the second must leave before reading,
// and the first goes on as if nothing happened.
TEST(SingleInstance, ASecondCopyOnOneStoreIsRefusedAndTheFirstIsUnharmed) {
    TempFolder root;
    std::string store = root.path() + "/store";
    int toFirst[2], fromFirst[2];
    ASSERT_EQ(::pipe(toFirst), 0);
    ASSERT_EQ(::pipe(fromFirst), 0);
    std::string driver = builtProgram("mathsapp-driver");
    ::signal(SIGPIPE, SIG_IGN);  // a first copy that ended fails the test, not the test binary
    pid_t first = ::fork();
    if (first == 0) {
        ::dup2(toFirst[0], 0);
        ::dup2(fromFirst[1], 1);
        for (int fd : {toFirst[0], toFirst[1], fromFirst[0], fromFirst[1]}) ::close(fd);
        ::execl(driver.c_str(), driver.c_str(), "--store", store.c_str(), nullptr);
        _exit(127);
    }
    ::close(toFirst[0]);
    ::close(fromFirst[1]);
    FILE* commands = ::fdopen(toFirst[1], "w");
    FILE* answers = ::fdopen(fromFirst[0], "r");
    auto ask = [&](const char* line) {
        std::fputs(line, commands);
        std::fflush(commands);
        char buffer[1 << 16];
        if (!std::fgets(buffer, sizeof buffer, answers)) return nlohmann::json();
        return nlohmann::json::parse(buffer, nullptr, false);
    };
    nlohmann::json before = ask("state\n");
    ASSERT_EQ(before["ok"], true);
    std::string recordBefore = TempFolder::read(store + "/@user_data_pindo_v2.json");

    ProcessRun second = runDriverOn(root.path(), store, kScript);
    EXPECT_FALSE(second.timedOut);
    EXPECT_NE(second.status, 0);
    EXPECT_TRUE(second.answers.empty()) << "refused before it started";
    EXPECT_NE(second.errors.find("another copy of the game is using the store"), std::string::npos)
        << second.errors;
    EXPECT_EQ(TempFolder::read(store + "/@user_data_pindo_v2.json"), recordBefore);

    EXPECT_EQ(ask("wait 100\n")["ok"], true);
    nlohmann::json after = ask("state\n");
    EXPECT_EQ(after["document"], before["document"]);
    EXPECT_EQ(after["stored"], before["document"]);
    EXPECT_EQ(after["storeErrors"], nlohmann::json::array());
    EXPECT_EQ(ask("quit\n")["ok"], true);
    std::fclose(commands);
    std::fclose(answers);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ProcessRun later = runDriverOn(root.path(), store, kScript);
    EXPECT_EQ(later.status, 0) << "the lock went with the first copy: " << later.errors;
}

TEST(DriverRun, ACommandFileThatIsAFolderRunsNothingAndFails) {
    TempFolder root;
    ProcessRun run = runProgram(root.path(), builtProgram("mathsapp-driver"),
                                {"--store", root.path() + "/store", root.path()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("cannot read"), std::string::npos) << run.errors;
    // The absent store folder shows that the command file is tried before the store is created.
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/store")) << "nothing started";
}

// The desktop binary answers or refuses its arguments without starting the game: no window, and
// nothing written where the game keeps its files.
TEST(DesktopArguments, HelpAndVersionAnswerAndOthersAreRefusedWithoutStarting) {
    struct Row {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    };
    const Row rows[] = {
        {{"--help"}, 0, "usage: mathsapp"},
        {{"--version"}, 0, "mathsapp 0.1.0"},
        {{"--fast"}, 2, "unknown argument \"--fast\""},
        {{"--help", "extra"}, 2, "unknown argument"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments[0]);
        TempFolder home;
        // Both data locations point into the temporary folder, and "data" does not exist yet, so
        // finding it afterwards would mean the game had started. The dummy SDL drivers keep a real
        // window or sound device out of it.
        std::string before = "export HOME=" + shellQuoted(home.path()) +
                             " XDG_DATA_HOME=" + shellQuoted(home.path() + "/data") +
                             " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
        ProcessRun run =
            runProgram(home.path(), builtProgram("mathsapp"), row.arguments, "", before);
        EXPECT_EQ(run.status, row.status);
        // Output and errors are searched together, so a row does not say which of the two carries
        // the text.
        EXPECT_NE((run.output + run.errors).find(row.says), std::string::npos)
            << run.output << run.errors;
        EXPECT_FALSE(std::filesystem::exists(home.path() + "/data")) << "the game did not start";
    }
}
