// The game started by the driver over stores a hostile device or a careless user left behind:
// every row starts (a watchdog kills a run that hangs), with the first-run defaults or the
// repaired document; bad bytes are moved aside by rename, and nothing outside the store is
// touched. Deep rows also run on a 1 MB stack, like a phone's main thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"

namespace {

// A record name, turned into a path by the store; the queue below is a plain file name in the
// store's folder.
const char* const kDocument = "user_data_pindo_v2";
const char* const kQueue = "analytics-queue.jsonl";
const std::string kOutsideBytes = "a file of the player's, outside the store";

// deep(3) is "[[[]]]": valid JSON, but a reader that calls itself for each level needs stack in
// proportion to the depth.
std::string deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The document is stored as text inside another JSON object, so its quotes are escaped in the file
// while its digits stay as they are.
std::string recordOf(const nlohmann::json& document) {
    return nlohmann::json{{"jsonstring", document.dump()}}.dump();
}

// Holds no "Addition" and differs from the first-run values in name, music and batteries, so a
// kept document can be told from a fresh one and the filling of absent fields can be seen.
nlohmann::json storedDocument(int coins) {
    nlohmann::json document = nlohmann::json::parse(R"({"name":"Ada","gameData":{"music":false,
        "pindoCostumes":{},"purchasedCostumes":{},"coins":0,
        "bonus":{"skips":1,"hourGlasses":2,"hints":3,"batteries":4}}})");
    document["gameData"]["coins"] = coins;
    return document;
}

// The copies kept aside in the folder, each with its bytes.
std::map<std::string, std::string> keptCopiesIn(const std::string& folder) {
    std::map<std::string, std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".unreadable-") != std::string::npos && entry.is_regular_file()) {
            copies[name] = TempFolder::read(entry.path());
        }
    }
    return copies;
}

// lstat looks at a link itself, not at its target. A rename within one filesystem keeps the inode
// while a copy gets a new one, so equal numbers before and after mean a rename.
ino_t inodeOf(const std::string& file) {
    struct stat facts {};
    return ::lstat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

// Paths come from the game's own store class, so a row plants its damage exactly where the game
// will read.
struct Store {
    std::string folder, outside;
    std::string file(const char* record, const char* path = "") const {
        return engine::FileLocalStore(folder).fileFor(record, path);
    }
};

// FirstRun expects the defaults, Kept the planted document, and Repaired the planted document with
// its coins set to 0.
enum class Expect { FirstRun, Kept, Repaired };

struct Row {
    const char* name;
    std::function<void(const Store&)> plant;
    Expect document;
    const char* movedAside;  // the file moved aside by rename, or nullptr
    bool deep;               // also run on a 1 MB stack
};

const std::vector<Row>& rows() {
    // Some rows would stall a plain read: opening a pipe that has no writer blocks, and /dev/zero
    // never ends. Where no moved file is named, the inode check is skipped.
    static const std::vector<Row> table = {
        {"deep record",
         [](const Store& s) {
             TempFolder::write(s.file(kDocument), "{\"x\":" + deep(100000) + "}");
         },
         Expect::FirstRun, kDocument, true},
        {"deep property beside a valid document",
         [](const Store& s) {
             std::string record = recordOf(storedDocument(777));
             // Inserted just before the closing brace, so the record keeps a valid document next
             // to the deep property. The record is still set aside as a whole.
             record.insert(record.size() - 1, ",\"x\":" + deep(100000));
             TempFolder::write(s.file(kDocument), record);
         },
         Expect::FirstRun, kDocument, true},
        {"deep analytics line",
         [](const Store& s) {
             TempFolder::write(s.folder + "/" + kQueue,
                               "{\"kind\":\"log\",\"seq\":1,\"x\":" + deep(100000) + "}\n");
         },
         Expect::FirstRun, nullptr, true},
        {"analytics line with a text seq",
         [](const Store& s) {
             TempFolder::write(s.folder + "/" + kQueue, R"({"kind":"init","seq":"7"})"
                                                        "\n");
         },
         Expect::FirstRun, nullptr, false},
        {"folder in place of the record",
         [](const Store& s) { std::filesystem::create_directory(s.file(kDocument)); },
         Expect::FirstRun, kDocument, false},
        {"folder in place of the analytics queue",
         [](const Store& s) { std::filesystem::create_directory(s.folder + "/" + kQueue); },
         Expect::FirstRun, kQueue, false},
        {"pipe in place of the record",
         [](const Store& s) { ::mkfifo(s.file(kDocument).c_str(), 0600); }, Expect::FirstRun,
         kDocument, false},
        {"link to /dev/zero in place of the record",
         [](const Store& s) { std::filesystem::create_symlink("/dev/zero", s.file(kDocument)); },
         Expect::FirstRun, kDocument, false},
        {"record of 200 MB",
         [](const Store& s) {
             std::string record = recordOf(storedDocument(777));
             TempFolder::write(s.file(kDocument), record);
             // Growing the file fills it with zero bytes after a valid record, up to 209,715,200
             // in all. The good beginning does not save it: a first run is expected.
             std::filesystem::resize_file(s.file(kDocument), 200u << 20);
         },
         Expect::FirstRun, kDocument, false},
        {"links planted where temporary files go",
         [](const Store& s) {
             TempFolder::write(s.file(kDocument), recordOf(storedDocument(777)));
             // The links sit at temporary names beside two records and point to the outside file.
             // Writing through one would change that file, which startOver() compares at the end.
             for (std::string record : {s.file(kDocument), s.file("appSettings", "/")}) {
                 for (const char* suffix : {".tmp", ".tmp-aaaaaa"}) {
                     std::filesystem::create_symlink(s.outside, record + suffix);
                 }
             }
         },
         Expect::Kept, nullptr, false},
        {"copy kept aside under the largest number beside a damaged record",
         [](const Store& s) {
             // The largest signed 64-bit number, so counting on from it would overflow. The new
             // copy is expected under 1, and this older one must keep its bytes.
             TempFolder::write(s.file(kDocument) + ".unreadable-9223372036854775807",
                               "an earlier damaged record");
             TempFolder::write(s.file(kDocument), "{\"jsonstring\": tru");
         },
         Expect::FirstRun, kDocument, false},
        {"coins beyond a double",
         [](const Store& s) {
             // 424242 is there to be found in the text. It becomes 1e400, past the largest double
             // of about 1.8e308, and only the coins are reset, to 0.
             std::string record = recordOf(storedDocument(424242));
             record.replace(record.find("424242"), 6, "1e400");
             TempFolder::write(s.file(kDocument), record);
         },
         Expect::Repaired, nullptr, false},
    };
    return table;
}

void expectDocument(const nlohmann::json& document, Expect expected) {
    const nlohmann::json& data = document["gameData"];
    switch (expected) {
        case Expect::FirstRun:
            EXPECT_EQ(document["name"], "Test User");
            EXPECT_EQ(data["coins"], 1500);
            EXPECT_EQ(data["bonus"]["batteries"], 3);
            break;
        case Expect::Kept:
        case Expect::Repaired:
            EXPECT_EQ(document["name"], "Ada");
            // Kept and Repaired differ in the coins alone: 777 or 0.
            EXPECT_EQ(data["coins"], expected == Expect::Kept ? 777 : 0);
            EXPECT_EQ(data["music"], false);
            EXPECT_EQ(data["bonus"]["batteries"], 4) << "every other field is kept";
            // The planted document has no such field, so this level was filled in at the start.
            EXPECT_EQ(data["Addition"]["userLevel"], "1");
            break;
    }
}

// Plants one row's damage, records what must survive, starts the game once and compares. The store
// lies inside a larger root, so files that appear beside it are noticed too. The text in before
// goes to the driver run; the small-stack suite sets its limit there.
void startOver(const Row& row, const std::string& before) {
    TempFolder root;
    Store store{root.path() + "/store", root.path() + "/outside.txt"};
    std::filesystem::create_directory(store.folder);
    TempFolder::write(store.outside, kOutsideBytes);
    row.plant(store);
    std::string aside;
    ino_t planted = 0;
    if (row.movedAside) {
        aside = row.movedAside == std::string(kQueue) ? store.folder + "/" + kQueue
                                                      : store.file(row.movedAside);
        // Taken before the run, because afterwards this path may hold a new file or none.
        planted = inodeOf(aside);
    }
    std::map<std::string, std::string> earlierCopies = keptCopiesIn(store.folder);

    ProcessRun run = runDriverOn(root.path(), store.folder, "wait 1500\nstate\nquit\n", before);
    ASSERT_FALSE(run.timedOut) << "the start hung";
    ASSERT_EQ(run.status, 0) << run.errors.substr(0, 500);
    ASSERT_EQ(run.answers.size(), 3u) << run.output.substr(0, 500);
    const nlohmann::json& state = run.answers[1];
    EXPECT_TRUE(state["started"]);
    EXPECT_EQ(state["storeErrors"], nlohmann::json::array());
    expectDocument(state["document"], row.document);
    if (row.document == Expect::FirstRun) {
        // The defaults must have been written as well as shown, even though something unreadable
        // stood in the record's place.
        EXPECT_EQ(state["stored"], state["document"]) << "the first run is on the device";
    }
    if (row.movedAside) {
        EXPECT_EQ(inodeOf(aside + ".unreadable-1"), planted) << "moved aside by rename";
    }
    std::map<std::string, std::string> copiesAfter = keptCopiesIn(store.folder);
    for (const auto& [name, bytes] : earlierCopies) {
        // A copy that has vanished reads as empty bytes here and fails the comparison.
        EXPECT_EQ(copiesAfter[name], bytes) << "an earlier copy is kept: " << name;
    }
    EXPECT_EQ(TempFolder::read(store.outside), kOutsideBytes);
    // Beside the store and the outside file, only the run's own input, output and error files may
    // exist. The names are sorted because a directory listing has no set order.
    std::vector<std::string> rootEntries;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        rootEntries.push_back(entry.path().filename().string());
    }
    std::sort(rootEntries.begin(), rootEntries.end());
    EXPECT_EQ(rootEntries, (std::vector<std::string>{"outside.txt", "run-errors.txt",
                                                     "run-input.txt", "run-output.txt", "store"}));
}

std::vector<Row> deepRows() {
    std::vector<Row> deepOnes;
    for (const Row& row : rows()) {
        if (row.deep) deepOnes.push_back(row);
    }
    return deepOnes;
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in these names: "record of 200 MB"
    // becomes record_of_200_MB. The cast is needed because isalnum is undefined for negative
    // values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class DamagedStoreStartTest : public testing::TestWithParam<Row> {};

TEST_P(DamagedStoreStartTest, TheGameStartsAndKeepsTheBadBytesAside) { startOver(GetParam(), ""); }

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreStartTest, testing::ValuesIn(rows()), rowName);

class DeepStoreSmallStackTest : public testing::TestWithParam<Row> {};

TEST_P(DeepStoreSmallStackTest, TheGameStartsOnAOneMegabyteStack) {
    // The limit is counted in units of 1024 bytes, so 1024 is one megabyte. Nesting that fits a
    // desktop's larger default stack can still overflow this one.
    startOver(GetParam(), "ulimit -s 1024");
}

INSTANTIATE_TEST_SUITE_P(Stores, DeepStoreSmallStackTest, testing::ValuesIn(deepRows()), rowName);

}  // namespace
