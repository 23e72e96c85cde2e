// Answers kept for the report across a crash: a child answers as fast as it can and is killed at
// arbitrary moments. Whatever the moment, the report on the device reads back whole and holds
// every answer whose write had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "GameServices.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Services.h"
#include "models/PracticeRecord.h"
#include "models/vo/AdditionVO.h"

namespace {

constexpr std::int64_t kNow = 1780000000000;

// The answers the report on the device holds; a record that does not read back fails the test.
std::size_t answersOnDevice(const std::string& folder) {
    GameServices services(kNow, 1, std::make_unique<engine::FileLocalStore>(folder));
    const std::string name = PracticeRecord::recordNameFor("user_data_pindo_v2");
    engine::LocalRecord& stored = engine::services().store->open(name);
    EXPECT_EQ(stored.state(), engine::RecordState::Loaded);
    EXPECT_NE(stored.get(PracticeRecord::PROPERTY_NAME), nullptr);
    return PracticeRecord::getInstance().answers().size();
}

[[noreturn]] void answerForever(const std::string& folder, int writeEnd) {
    GameServices services(kNow, 1, std::make_unique<engine::FileLocalStore>(folder));
    PracticeRecord& record = PracticeRecord::getInstance();
    const AdditionVO question("Addition", {7, 8}, "1");
    for (int i = 0;; ++i) {
        record.questionAsked("Addition", question);
        if (i % 3 == 0) record.wrongTry("14");
        record.questionDone(true, "15", 2.5);
        char done = record.lastWriteError().empty() ? 1 : 0;
        if (::write(writeEnd, &done, 1) != 1 || done == 0) ::_exit(1);
    }
}

TEST(PracticeKill, EveryAnswerWrittenSurvivesAKillAndTheReportStaysReadable) {
    TempFolder folder;
    std::size_t confirmedSoFar = 0;
    for (int kill = 0; kill < 30; ++kill) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            answerForever(folder.path(), ends[1]);
        }
        ::close(ends[1]);
        const int wanted = 2 + (kill * 7) % 9;
        int confirmed = 0;
        char done = 0;
        const auto start = std::chrono::steady_clock::now();
        while (confirmed < wanted && ::read(ends[0], &done, 1) == 1 && done == 1) ++confirmed;
        const auto answerTime = (std::chrono::steady_clock::now() - start) / wanted;
        std::this_thread::sleep_for(answerTime * (kill % 8) / 4);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ends[0]);
        ASSERT_EQ(confirmed, wanted) << "kill " << kill;
        confirmedSoFar += static_cast<std::size_t>(confirmed);

        const std::size_t kept = answersOnDevice(folder.path());
        EXPECT_GE(kept, confirmedSoFar) << "kill " << kill;
        confirmedSoFar = kept;
    }
    EXPECT_LT(confirmedSoFar, PracticeRecord::MAX_ANSWERS) << "the bound never dropped one";
}

}  // namespace
