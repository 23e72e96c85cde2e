// What a hostile device or a careless user can leave where a record should be, and what the
// store does about it: never follows, blocks on or loads it whole; moves it aside by rename, a few
// copies at most; reports each kind of failed write once; lets one process at a time use a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/StoreFiles.h"
#include "engine/runtime/StoreLock.h"

using engine::FileLocalStore;
using engine::RecordState;

namespace {

// Uses lstat, so a link gives its own inode and not that of its target. A rename within one file
// system keeps the inode and a copy gets a new one, which lets a test tell the two apart. Returns
// 0 when there is nothing at the path.
ino_t inodeOf(const std::string& file) {
    struct stat facts {};
    return ::lstat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

}  // namespace

// Each row plants its obstacle in a fresh folder before the record is first opened, then follows
// one path: open finds it unreadable, the obstacle sits under the first kept name, and a new
// record can be flushed to the freed name and loaded again.
TEST(FileLocalStore, WhatIsNoRegularFileOfAFairSizeIsMovedAsideWhole) {
    struct Row {
        const char* what;
        std::function<void(const std::string& file, const std::string& outside)> plant;
    };
    const std::vector<Row> rows = {
        {"a folder",
         [](const std::string& file, const std::string&) {
             std::filesystem::create_directory(file);
             TempFolder::write(file + "/inside", "kept");
         }},
        {"a pipe",
         [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0600); }},
        {"a link to /dev/zero",
         [](const std::string& file, const std::string&) {
             std::filesystem::create_symlink("/dev/zero", file);
         }},
        {"a link to a good record outside the store",
         [](const std::string& file, const std::string& outside) {
             // The target is a valid record on purpose: a store that followed the link would
             // report Loaded and show the value, so the row would fail.
             TempFolder::write(outside, R"({"v":1})");
             std::filesystem::create_symlink(outside, file);
         }},
        {"a valid record over the size limit",
         [](const std::string& file, const std::string&) {
             // The text around the filler adds 8 bytes, so the file is 8 bytes over the limit. It
             // is well-formed JSON, so its size is the one thing that can rule it out.
             std::string big = R"({"v":")" + std::string(engine::StoreFiles::kMaxRecordBytes, 'x');
             TempFolder::write(file, big + "\"}");
         }},
        {"a sparse file of 200 MB",
         [](const std::string& file, const std::string&) {
             TempFolder::write(file, "{");
             // Growing the file leaves a hole that reads as zeros, so it claims 209715200 bytes
             // while taking hardly any disk space.
             std::filesystem::resize_file(file, 200u << 20);
         }},
        {"a record nested 100000 deep",
         [](const std::string& file, const std::string&) {
             // The brackets balance, so the text is well-formed JSON and small next to its depth.
             // A parser that calls itself for each level would need 100000 nested calls.
             TempFolder::write(
                 file, "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder, elsewhere;
        std::string outside = elsewhere.path() + "/record.json";
        FileLocalStore store(folder.path());
        std::string file = store.fileFor("r", "/");
        row.plant(file, outside);
        // Taken before the open, because afterwards the same inode must be found under the kept
        // name.
        ino_t planted = inodeOf(file);
        auto& record = store.open("r", "/");
        EXPECT_EQ(record.state(), RecordState::Unreadable);
        EXPECT_TRUE(record.properties().empty());
        ASSERT_EQ(record.keptAside(), file + ".unreadable-1") << record.lastError();
        EXPECT_EQ(inodeOf(record.keptAside()), planted) << "renamed, not copied";
        record.set("v", 2);
        ASSERT_TRUE(record.flush()) << record.lastError();
        // A second store has to read the record from disk, so this shows that the flush left a
        // regular, loadable file where the obstacle was.
        EXPECT_EQ(FileLocalStore(folder.path()).open("r", "/").state(), RecordState::Loaded);
        // Only the row with the link to a good record creates this file; the others skip the
        // check.
        if (std::filesystem::exists(outside)) {
            EXPECT_EQ(TempFolder::read(outside), R"({"v":1})") << "never written through";
        }
    }
}

// Five damaged versions in a row are kept under the numbers 1 to 5. Numbers go on rising although
// old copies are dropped, so the files left at the end are 3, 4 and 5.
TEST(FileLocalStore, AtMostAFewCopiesAreKeptAsideTheOldestDroppedFirst) {
    TempFolder folder;
    std::string file = FileLocalStore(folder.path()).fileFor("r", "/");
    for (int version = 1; version <= 5; ++version) {
        TempFolder::write(file, "garbage " + std::to_string(version));
        // A new store each round has not opened the record yet, so it meets the garbage just
        // written.
        FileLocalStore store(folder.path());
        EXPECT_EQ(store.open("r", "/").keptAside(),
                  file + ".unreadable-" + std::to_string(version));
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        kept.push_back(TempFolder::read(entry.path()));
    }
    // A directory is listed in no particular order, so the contents are sorted before the
    // comparison. The list covers the whole folder, so a damaged file left under the record's own
    // name would show up too.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage 3", "garbage 4", "garbage 5"}));
}

// Names beside the record that look like kept copies: only digits this store writes count as a
// copy number, and the next copy never overwrites any of them, even past the largest number.
TEST(FileLocalStore, KeptAsideCopiesAreNumberedStrictlyAndNeverOverwritten) {
    struct Row {
        const char* planted;  // the suffix after ".unreadable-"
        const char* first;    // the number the next two damaged records are kept under
        const char* second;
    };
    // The first row is the largest signed 64-bit number, to which 1 cannot be added, and the next
    // two are larger still. The signs, the blank, the leading zeros and the trailing letter are
    // forms a lenient number parser would accept. Only 41 counts as a copy number, so numbering
    // goes on at 42.
    const Row rows[] = {
        {"9223372036854775807", "1", "2"},
        {"9223372036854775808", "1", "2"},
        {"99999999999999999999999", "1", "2"},
        {"-5", "1", "2"},
        {"+3", "1", "2"},
        {" 4", "1", "2"},
        {"007", "1", "2"},
        {"2x", "1", "2"},
        {"", "1", "2"},
        {"41", "42", "43"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("planted \"") + row.planted + "\"");
        TempFolder folder;
        std::string file = FileLocalStore(folder.path()).fileFor("r", "/");
        std::string planted = file + ".unreadable-" + row.planted;
        TempFolder::write(planted, "planted");
        // The second round also meets the copy made by the first, so it checks that real copies
        // are counted while the planted name is still ignored or, for 41, still counted.
        for (const char* number : {row.first, row.second}) {
            TempFolder::write(file, std::string("damaged ") + number);
            FileLocalStore store(folder.path());
            EXPECT_EQ(store.open("r", "/").keptAside(), file + ".unreadable-" + number);
        }
        EXPECT_EQ(TempFolder::read(planted), "planted");
        EXPECT_EQ(TempFolder::read(file + ".unreadable-" + row.first),
                  std::string("damaged ") + row.first);
        EXPECT_EQ(TempFolder::read(file + ".unreadable-" + row.second),
                  std::string("damaged ") + row.second);
    }
}

// A link planted where a temporary file might go is never written through, and every flush
// writes a file of its own that leaves nothing behind.
TEST(FileLocalStore, AFlushNeverWritesThroughALinkBesideTheRecord) {
    TempFolder folder, elsewhere;
    std::string victim = elsewhere.path() + "/victim";
    TempFolder::write(victim, "precious");
    FileLocalStore store(folder.path());
    std::string file = store.fileFor("r", "/");
    // A fixed name, a possible numbered name and the bare pattern that mkstemp fills in: opening
    // any of them without care would write into the victim.
    for (const char* suffix : {".tmp", ".tmp-000000", ".tmp-XXXXXX"}) {
        std::filesystem::create_symlink(victim, file + suffix);
    }
    auto& record = store.open("r", "/");
    for (int v = 1; v <= 20; ++v) {
        record.set("v", v);
        ASSERT_TRUE(record.flush()) << record.lastError();
    }
    EXPECT_EQ(TempFolder::read(victim), "precious");
    EXPECT_EQ(TempFolder::read(file), R"({"v":20})");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The three planted links are still in the folder and are left out of the count. The
        // record must itself be a regular file to be counted.
        files += entry.is_symlink() ? 0 : 1;
    }
    EXPECT_EQ(files, 1u) << "the record alone: no temporary file is left behind";
}

TEST(LocalStore, EachKindOfFailedWriteIsToldOnceOnStandardErrorAndInTheRemoteLog) {
    engine::MemoryLocalStore store;
    engine::RecordingAnalytics analytics;
    engine::installPlatformServices({&store, nullptr, &analytics, nullptr, nullptr, nullptr});
    // Capture has to start before the first failing flush, or its line would be missed.
    testing::internal::CaptureStderr();
    store.failNextWrites(3);
    for (int i = 0; i < 3; ++i) {
        store.open("a").set("v", i);
        EXPECT_FALSE(store.open("a").flush());
    }
    // Record b fails once after a has failed three times, so four failed writes must give two
    // reports, one for each record. The successful flush of a that follows must add none.
    store.failNextWrites(1);
    EXPECT_FALSE(store.open("b", "/").flush());
    EXPECT_TRUE(store.open("a").flush());
    std::string told = testing::internal::GetCapturedStderr();
    // The services point at objects local to this test, so they are removed before the checks: a
    // failing ASSERT returns at once and would leave those pointers dangling.
    engine::removePlatformServices();

    ASSERT_EQ(store.failures().size(), 2u);
    EXPECT_EQ(store.failures()[0].name, "a");
    // Repeats are still counted in the failure's entry even though they are not told again.
    EXPECT_EQ(store.failures()[0].count, 3);
    EXPECT_EQ(store.failures()[1].name, "b");
    EXPECT_EQ(store.failures()[1].path, "/");
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
    EXPECT_NE(told.find("\"a\""), std::string::npos) << told;
    ASSERT_EQ(analytics.log().size(), 2u);
    EXPECT_EQ(analytics.log()[0].level, "error");
    EXPECT_EQ(analytics.log()[1].details["record"], "b");
}

TEST(StoreLock, OneProcessAtATimeAndTheLockGoesWithAKilledProcess) {
    TempFolder folder;
    {
        // The lock also refuses a second holder within the same process. The inner scope ends
        // before the next attempt, so the destructor has released the folder by then.
        engine::StoreLock first(folder.path());
        EXPECT_TRUE(first.held());
        EXPECT_THROW(engine::StoreLock second(folder.path()), engine::StoreInUse);
    }
    EXPECT_NO_THROW(engine::StoreLock again(folder.path()));

    // The pipe carries one byte from the child once it holds the lock. Without that signal the
    // parent could try the folder first and find it free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    if (holder == 0) {
        engine::StoreLock held(folder.path());
        char byte = 1;
        // _exit ends the child without running the test framework's or the parent's exit handlers,
        // which the fork copied.
        if (::write(ready[1], &byte, 1) != 1) _exit(2);
        ::pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(engine::StoreLock refused(folder.path()), engine::StoreInUse);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL cannot be caught, so the child's destructor never ran and the system alone gave up
    // the lock. Waiting for the child first makes sure that it is gone before this attempt.
    EXPECT_NO_THROW(engine::StoreLock after(folder.path()));
    ::close(ready[0]);
    ::close(ready[1]);
}
