// A writer killed with SIGKILL at random moments never leaves a broken record behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"

namespace {

constexpr int kKills = 1000;
constexpr std::int64_t kFlushFailed = -1;
constexpr std::int64_t kReady = 0;

// A payload of about 4 KB that can only belong to its own counter.
std::string payloadFor(std::int64_t counter) {
    std::string text;
    std::mt19937 words(static_cast<std::uint32_t>(counter));
    while (text.size() < 4000) text += std::to_string(words()) + ",";
    return text;
}

std::int64_t storedCounter(engine::LocalRecord& record) {
    const nlohmann::json* counter = record.get("counter");
    return counter ? counter->get<std::int64_t>() : 0;
}

// The child: rewrites the record with the next counter forever, reporting each returned flush.
[[noreturn]] void rewriteForever(const std::string& folder, int report) {
    engine::FileLocalStore store(folder);
    engine::LocalRecord& record = store.open("counter record", "/");
    if (::write(report, &kReady, sizeof kReady) != sizeof kReady) _exit(2);
    for (std::int64_t counter = storedCounter(record) + 1;; ++counter) {
        record.set("counter", counter);
        record.set("payload", payloadFor(counter));
        std::int64_t reported = record.flush() ? counter : kFlushFailed;
        if (::write(report, &reported, sizeof reported) != sizeof reported) _exit(2);
        if (reported == kFlushFailed) _exit(3);
    }
}

std::int64_t readReport(int from) {
    std::int64_t value = kFlushFailed;
    if (::read(from, &value, sizeof value) != static_cast<ssize_t>(sizeof value))
        return kFlushFailed;
    return value;
}

// Starts a writer, lets it report `flushes` returned flushes, kills it `delay` later, and returns
// every counter it reported. `flushTime` learns how long one rewrite takes.
std::vector<std::int64_t> runAndKill(const std::string& folder, int flushes, double delayShare,
                                     std::chrono::microseconds& flushTime) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        rewriteForever(folder, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    EXPECT_EQ(readReport(pipeEnds[0]), kReady);
    std::vector<std::int64_t> reports;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < flushes; ++i) reports.push_back(readReport(pipeEnds[0]));
    if (flushes > 0) {
        auto measured = std::chrono::duration_cast<std::chrono::microseconds>(
            (std::chrono::steady_clock::now() - start) / flushes);
        flushTime = (flushTime * 3 + measured) / 4;
    }
    std::this_thread::sleep_for(flushTime * delayShare);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    std::int64_t value = 0;
    while (::read(pipeEnds[0], &value, sizeof value) == sizeof value) reports.push_back(value);
    ::close(pipeEnds[0]);
    return reports;
}

}  // namespace

TEST(LocalStoreCrash, RecordSurvivesAThousandKillsMidFlush) {
    TempFolder folder;
    std::mt19937 random(20240331);
    std::uniform_int_distribution<int> flushes(0, 1);
    // Anywhere in the rewrite cycle: writing, syncing, renaming, syncing the folder, reporting.
    std::uniform_real_distribution<double> delayShare(0, 1.1);
    std::chrono::microseconds flushTime(1000);
    std::int64_t lastReturned = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        auto reports = runAndKill(folder.path(), flushes(random), delayShare(random), flushTime);
        for (std::int64_t reported : reports) {
            ASSERT_NE(reported, kFlushFailed) << "a flush failed in run " << kill;
            ASSERT_EQ(reported, lastReturned + 1) << "run " << kill;
            lastReturned = reported;
        }
        engine::FileLocalStore store(folder.path());
        engine::LocalRecord& record = store.open("counter record", "/");
        ASSERT_NE(record.state(), engine::RecordState::Unreadable)
            << "run " << kill << ": " << record.lastError();
        std::int64_t stored = storedCounter(record);
        ASSERT_TRUE(stored == lastReturned || stored == lastReturned + 1)
            << "run " << kill << ": stored " << stored << ", last returned " << lastReturned;
        if (stored > 0) {
            ASSERT_EQ(record.get("payload")->get<std::string>(), payloadFor(stored))
                << "run " << kill;
        }
        // The version under way reached the device before the kill: the next writer goes on
        // from it.
        if (stored == lastReturned + 1) ++killedMidWrite;
        lastReturned = stored;
    }
    // Not vacuous: many writers were killed between putting a version in place and hearing so,
    // and the writers got on with it (half the runs wait for a flush; how many more land before
    // the kill depends on how busy the machine is).
    EXPECT_GT(killedMidWrite, kKills / 20);
    EXPECT_GT(lastReturned, kKills / 2);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().string().find(".unreadable-"), std::string::npos) << entry.path();
    }
    RecordProperty("killedWithFlushUnderWay", killedMidWrite);
}
