/*
 * Checks that records survive being written, reopened, damaged and refused, with FileLocalStore on
 * a real temporary folder and MemoryLocalStore without one. A record is opened by name and path,
 * changed with set and stored by flush; its state tells whether opening found nothing, a good
 * record or bytes it could not read. To prove that something reached the disk, the tests read it
 * through a second store, since the first hands out the record it already holds in memory. Damaged
 * bytes must be planted before open, because that is when they are judged and moved aside.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/StoreFiles.h"

using engine::FileLocalStore;
using engine::MemoryLocalStore;
using engine::RecordState;

TEST(FileLocalStore, PropertiesComeBackAfterAFlushAndARestart) {
    TempFolder folder;
    {
        // This store ends with the block, so what the second one finds can only have come from the
        // file.
        FileLocalStore store(folder.path());
        auto& record = store.open("appSettings", "/");
        EXPECT_EQ(record.state(), RecordState::Absent);
        record.set("dailyChallenge", "{\"subject\":\"Addition\"}");
        record.set("count", 5);
        ASSERT_TRUE(record.flush()) << record.lastError();
    }
    FileLocalStore store(folder.path());
    auto& record = store.open("appSettings", "/");
    EXPECT_EQ(record.state(), RecordState::Loaded);
    EXPECT_EQ(record.get("dailyChallenge")->get<std::string>(), "{\"subject\":\"Addition\"}");
    EXPECT_EQ(*record.get("count"), 5);
    // A missing property is a null pointer, so callers must check the result of get before they
    // dereference it.
    EXPECT_EQ(record.get("missing"), nullptr);
    EXPECT_EQ(&store.open("appSettings", "/"), &record) << "one record per name and path";
    EXPECT_EQ(store.open("appSettings").state(), RecordState::Absent)
        << "the default path is not the root path";
}

// Each kind of broken record file: reported unreadable, its bytes kept aside untouched, and a
// later flush writes a good record without losing the copy.
TEST(FileLocalStore, UnreadableRecordsAreReportedAndKeptAside) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string randomBytes;
    // Repeatable bytes rather than truly random ones: they begin 13, 252, 235, and because 7919 is
    // odd, 512 steps yield every byte value exactly twice, zero included.
    for (int i = 0; i < 512; ++i) randomBytes += static_cast<char>((i * 7919 + 13) % 256);
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"random bytes", randomBytes},
        {"truncated JSON", R"({"jsonstring":"{\"name\":\"Test User\",\"gameData\":{\"co)"},
        {"JSON that is not an object", "[1,2,3]"},
        {"an object followed by garbage", "{\"a\":1} trailing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string file;
        {
            FileLocalStore store(folder.path());
            // The empty path given here is the same as the default one used by open below, so both
            // name the same file.
            file = store.fileFor("user_data_pindo_v2", "");
            TempFolder::write(file, c.bytes);
            auto& record = store.open("user_data_pindo_v2");
            EXPECT_EQ(record.state(), RecordState::Unreadable);
            EXPECT_TRUE(record.properties().empty());
            ASSERT_EQ(record.keptAside(), file + ".unreadable-1");
            EXPECT_EQ(TempFolder::read(record.keptAside()), c.bytes);
            record.set("jsonstring", "{}");
            ASSERT_TRUE(record.flush()) << record.lastError();
        }
        // Checked again after the flush, which must write the record file without touching the
        // copy.
        EXPECT_EQ(TempFolder::read(file + ".unreadable-1"), c.bytes);
        FileLocalStore store(folder.path());
        EXPECT_EQ(store.open("user_data_pindo_v2").state(), RecordState::Loaded);
    }
}

TEST(FileLocalStore, ASecondUnreadableVersionNeverReplacesTheFirstCopy) {
    TempFolder folder;
    std::string file = FileLocalStore(folder.path()).fileFor("r", "/");
    // Nothing is flushed in between: opening moves the first garbage away, and the second round
    // plants a new file under the same name. As the name ending in -1 is taken by then, the second
    // copy gets -2.
    for (std::string bytes : {"first garbage", "second garbage"}) {
        TempFolder::write(file, bytes);
        FileLocalStore store(folder.path());
        EXPECT_EQ(store.open("r", "/").state(), RecordState::Unreadable);
    }
    EXPECT_EQ(TempFolder::read(file + ".unreadable-1"), "first garbage");
    EXPECT_EQ(TempFolder::read(file + ".unreadable-2"), "second garbage");
}

// Names and paths come from anywhere: each must map to its own file directly in the folder.
TEST(FileLocalStore, AnyNameOrPathStaysInsideTheFolderAndApart) {
    TempFolder folder;
    // The rows are chosen to collide under a simple mapping. "a%2Fb" is what escaping "a/b" would
    // give, three names differ only in case, "con" is a reserved device name on Windows, and the
    // two long names differ only in their last byte, so cutting them to a length is not enough to
    // tell them apart.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"../../etc/passwd", "/"},
        {"..", ""},
        {".", "/"},
        {"", ""},
        {"a/b", "/"},
        {"a", "/b"},
        {"a%2Fb", "/"},
        {"appSettings", "/"},
        {"appsettings", "/"},
        {"APPSETTINGS", "/"},
        {"con", "/"},
        {std::string("nul\0l", 5), "/"},
        {"\xC3\xA4\xF0\x9F\x99\x82", "/"},
        {std::string(1000, 'x'), "/"},
        {std::string(1000, 'x') + "y", "/"},
        {"back\\slash", "C:\\"},
    };
    FileLocalStore store(folder.path());
    std::set<std::string> files;
    for (const auto& [name, path] : keys) {
        std::string file = store.fileFor(name, path);
        auto parent = std::filesystem::path(file).parent_path();
        EXPECT_EQ(parent, std::filesystem::path(folder.path())) << file;
        // Leaves room for a suffix: 220 bytes plus the 13 of ".unreadable-1" make 233, still under
        // the 255 that common file systems allow.
        EXPECT_LE(std::filesystem::path(file).filename().string().size(), 220u) << file;
        EXPECT_TRUE(files.insert(file).second) << "two keys share " << file;
        auto& record = store.open(name, path);
        // The length serves as a value to recognise later; the two long names store 1000 and 1001,
        // so a mix-up between them would show.
        record.set("name", name.size());
        ASSERT_TRUE(record.flush()) << record.lastError();
    }
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++count;
    }
    // Fewer files would mean that two keys share one, for instance where the file system ignores
    // case; more would mean that something besides the records was left in the folder.
    EXPECT_EQ(count, keys.size());
    FileLocalStore reopened(folder.path());
    for (const auto& [name, path] : keys) {
        EXPECT_EQ(*reopened.open(name, path).get("name"), name.size());
    }
}

TEST(FileLocalStore, AFailedWriteLeavesTheOldVersionAndIsReported) {
    TempFolder folder;
    FileLocalStore store(folder.path());
    auto& record = store.open("r", "/");
    record.set("v", 1);
    ASSERT_TRUE(record.flush());
    std::string file = store.fileFor("r", "/");
    std::string before = TempFolder::read(file);
    // A record too large to be read back is never written.
    record.set("v", std::string(engine::StoreFiles::kMaxRecordBytes, 'x'));
    EXPECT_FALSE(record.flush());
    EXPECT_NE(record.lastError().find("too large"), std::string::npos) << record.lastError();
    EXPECT_EQ(TempFolder::read(file), before);
    ASSERT_EQ(store.failures().size(), 1u);
    EXPECT_EQ(store.failures()[0].kind, "too large");
    // The failed flush does not block the record: once the large value is replaced, the next flush
    // succeeds.
    record.set("v", 2);
    EXPECT_TRUE(record.flush()) << record.lastError();
    EXPECT_EQ(TempFolder::read(file), "{\"v\":2}");
}

TEST(FileLocalStore, TextThatIsNotUtf8IsRefusedWithoutTouchingTheFile) {
    TempFolder folder;
    FileLocalStore store(folder.path());
    auto& record = store.open("r", "/");
    record.set("name", "ok");
    ASSERT_TRUE(record.flush());
    // The space after \xFE matters: without it the letters b, a and d would be read as more hex
    // digits. The length 6 counts the two invalid bytes and the four characters after them.
    record.set("name", std::string("\xFF\xFE bad", 6));
    EXPECT_FALSE(record.flush());
    EXPECT_FALSE(record.lastError().empty());
    // Read through a new store, because the open record still holds the refused text in memory.
    EXPECT_EQ(*FileLocalStore(folder.path()).open("r", "/").get("name"), "ok");
}

TEST(FileLocalStore, AMissingFolderIsCreated) {
    TempFolder folder;
    // Three levels are missing, so creating only the last folder would not be enough.
    std::string nested = folder.path() + "/a/b/c";
    FileLocalStore store(nested);
    auto& record = store.open("r");
    record.set("x", true);
    EXPECT_TRUE(record.flush()) << record.lastError();
    EXPECT_TRUE(std::filesystem::exists(store.fileFor("r", "")));
}

TEST(MemoryLocalStore, UnreadableBytesAreMovedAsideAndAFailedWriteChangesNothing) {
    MemoryLocalStore store;
    store.putBytes("r", "/", "{\"a\":");
    auto& record = store.open("r", "/");
    EXPECT_EQ(record.state(), RecordState::Unreadable);
    ASSERT_EQ(store.keptAsideBytes().size(), 1u);
    EXPECT_EQ(store.keptAsideBytes()[0], "{\"a\":");
    record.set("a", 1);
    store.failNextWrites(1);
    EXPECT_EQ(store.bytesOf("r", "/"), nullptr) << "moved aside, not copied";
    EXPECT_FALSE(record.flush());
    EXPECT_EQ(store.bytesOf("r", "/"), nullptr);
    EXPECT_EQ(store.keptAsideBytes()[0], "{\"a\":");
    // No new set is needed: the change outlives the failed flush, and trying again writes it.
    EXPECT_TRUE(record.flush());
    EXPECT_EQ(*store.bytesOf("r", "/"), "{\"a\":1}");
}
