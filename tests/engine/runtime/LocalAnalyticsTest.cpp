/*
 * Checks the queue of analytics entries that LocalAnalytics keeps in memory and in a file with one
 * JSON entry per line. Calls such as event() and queueSave() add entries, and update() offers them
 * to the uploader, which decides how many leave. The tests make another LocalAnalytics on the same
 * folder to act as a restart, so what it loads shows whether the file kept up. Damaged lines and
 * unreadable files must not keep the queue from starting.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "engine/runtime/LocalAnalytics.h"
#include "engine/runtime/VirtualClock.h"

using engine::LocalAnalytics;

namespace {

// Accepts a set number of entries per offer and remembers what it was given.
class CountingUploader final : public engine::AnalyticsUploader {
public:
    void configure(const std::string& gameId, const std::string&,
                   const std::string& version) override {
        gameId_ = gameId;
        version_ = version;
    }
    std::size_t upload(const std::deque<nlohmann::json>& entries) override {
        ++offers_;
        std::size_t taken = std::min(accept_, entries.size());
        // Taken from the front without gaps, because the returned count is all the queue learns
        // about which entries it may drop.
        for (std::size_t i = 0; i < taken; ++i) sent_.push_back(entries[i]);
        return taken;
    }

    // Zero by default, so entries stay queued until a test raises it.
    std::size_t accept_ = 0;
    int offers_ = 0;
    std::deque<nlohmann::json> sent_;
    std::string gameId_;
    std::string version_;
};

struct Analytics : testing::Test {
    TempFolder folder;
    // A fixed start time lets a test compare timeMs exactly.
    engine::VirtualClock clock{1700000000000};
    CountingUploader uploader;
};

std::vector<std::string> eventNames(const std::deque<nlohmann::json>& entries) {
    std::vector<std::string> names;
    // An entry without a name, such as a log line, would show up as an empty string.
    for (const auto& entry : entries) names.push_back(entry.value("name", ""));
    return names;
}

}  // namespace

TEST_F(Analytics, QueueSurvivesARestartAndDropsTheOldestPastItsBound) {
    {
        LocalAnalytics analytics(folder.path(), clock, uploader, 5);
        // Twelve events against a bound of 5 leave the last five, e8 to e12.
        for (int i = 1; i <= 12; ++i) analytics.event("e" + std::to_string(i));
        EXPECT_EQ(eventNames(analytics.queued()),
                  (std::vector<std::string>{"e8", "e9", "e10", "e11", "e12"}));
    }
    LocalAnalytics restarted(folder.path(), clock, uploader, 5);
    EXPECT_EQ(eventNames(restarted.queued()),
              (std::vector<std::string>{"e8", "e9", "e10", "e11", "e12"}));
    restarted.event("e13");
    // e13 pushes out e8, so the bound also holds for entries loaded from the file.
    EXPECT_EQ(eventNames(restarted.queued()).front(), "e9");
    // The file itself never grows past twice the bound.
    std::string bytes = TempFolder::read(restarted.queueFile());
    // Thirteen events were written in all, so at most 10 lines means that the file has been
    // shortened along the way.
    EXPECT_LE(std::count(bytes.begin(), bytes.end(), '\n'), 10);
    LocalAnalytics again(folder.path(), clock, uploader, 5);
    EXPECT_EQ(again.queued().back()["seq"], 13) << "numbering goes on after a restart";
}

TEST_F(Analytics, EntriesCarryWhatWasSentButNeverTheSecrets) {
    LocalAnalytics analytics(folder.path(), clock, uploader);
    analytics.setPlayerRecordType("CustomPlayer");
    EXPECT_EQ(analytics.currentPlayer("CustomPlayer"), nullptr) << "no player before init";
    analytics.init("GAMEIDGAMEID1234", "SECRETKEYSECRET9", "0.1.0");
    EXPECT_EQ(uploader.gameId_, "GAMEIDGAMEID1234");
    analytics.event("HomeMenuSelected", {{"subject", "Addition"}});
    analytics.event("Logging", "Loading interstitial..");
    analytics.info("DEVICE INFORMATION :-");
    analytics.error("Uncaught Error: boom", {{"message", "boom"}});
    auto* player = analytics.currentPlayer("CustomPlayer");
    ASSERT_NE(player, nullptr);
    // Only the type given to setPlayerRecordType() finds the player; any other name gives null.
    EXPECT_EQ(analytics.currentPlayer("PlayerGameData"), nullptr);
    player->fields["coinsAvailable"] = "1500";
    analytics.queueSave(*player);
    const auto& queued = analytics.queued();
    // init() queues an entry too, followed by two events, two log lines and the saved player.
    // Changing a field queues nothing by itself.
    ASSERT_EQ(queued.size(), 6u);
    EXPECT_EQ(queued[0]["kind"], "init");
    EXPECT_EQ(queued[0]["version"], "0.1.0");
    EXPECT_EQ(queued[1]["properties"]["subject"], "Addition");
    EXPECT_EQ(queued[2]["properties"], "Loading interstitial..") << "a text, not an object";
    EXPECT_EQ(queued[3]["level"], "info");
    EXPECT_EQ(queued[4]["level"], "error");
    EXPECT_EQ(queued[5]["type"], "CustomPlayer");
    EXPECT_EQ(queued[5]["fields"]["coinsAvailable"], "1500");
    EXPECT_EQ(queued[5]["timeMs"], 1700000000000);
    // Searches the raw text of the file, so the id and the key would be found in whatever field
    // they stood.
    std::string file = TempFolder::read(analytics.queueFile());
    EXPECT_EQ(file.find("SECRETKEYSECRET9"), std::string::npos);
    EXPECT_EQ(file.find("GAMEIDGAMEID1234"), std::string::npos);
}

TEST_F(Analytics, ALineCutByACrashIsDroppedAndTheNextLineStaysWhole) {
    {
        LocalAnalytics analytics(folder.path(), clock, uploader);
        analytics.event("kept");
    }
    std::string file = folder.path() + "/analytics-queue.jsonl";
    // Adds the start of an entry with no line end, as a write broken off halfway would leave it.
    TempFolder::write(file, TempFolder::read(file) + "{\"kind\":\"event\",\"na");
    {
        LocalAnalytics analytics(folder.path(), clock, uploader);
        EXPECT_EQ(analytics.unreadableLines(), 1u);
        // Written straight after the fragment, this entry would become part of the same unreadable
        // line, so the fragment has to be gone first.
        analytics.event("after");
    }
    LocalAnalytics analytics(folder.path(), clock, uploader);
    // Zero here shows that the cut line was removed from the file and not just skipped in memory.
    EXPECT_EQ(analytics.unreadableLines(), 0u);
    EXPECT_EQ(eventNames(analytics.queued()), (std::vector<std::string>{"kept", "after"}));
}

// A line that is not an entry as the queue writes it is skipped and counted; the game starts.
TEST_F(Analytics, LinesThatAreNoEntryAreSkippedAndCounted) {
    // A sequence number must be a whole number of at least 0, so text, -3, 2.5 and a missing one
    // all fail. The last two rows are no object at all and an entry nested far too deep.
    const std::vector<std::string> bad = {
        R"({"kind":"init","seq":"7"})",
        R"({"kind":"event","seq":-3})",
        R"({"kind":"event","seq":2.5})",
        R"({"kind":"event"})",
        R"([1,2,3])",
        "{\"kind\":\"event\",\"seq\":9,\"x\":" + std::string(100000, '[') +
            std::string(100000, ']') + "}",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line.substr(0, 40));
        // A folder of its own for each bad line, so no row sees what an earlier one left.
        TempFolder queueFolder;
        std::string file = queueFolder.path() + "/analytics-queue.jsonl";
        TempFolder::write(file, R"({"kind":"event","name":"before","seq":4})"
                                "\n" +
                                    line +
                                    "\n"
                                    R"({"kind":"event","name":"after","seq":5})"
                                    "\n");
        LocalAnalytics analytics(queueFolder.path(), clock, uploader);
        EXPECT_EQ(analytics.unreadableLines(), 1u);
        EXPECT_EQ(eventNames(analytics.queued()), (std::vector<std::string>{"before", "after"}));
        analytics.event("new");
        // Numbering goes on from 5, the highest good entry: the 9 in the deeply nested line does
        // not count.
        EXPECT_EQ(analytics.queued().back()["seq"], 6);
        EXPECT_EQ(TempFolder::read(file).find(line), std::string::npos) << "cleared from the file";
    }
}

// A queue file that cannot be read is moved aside whole and the queue starts empty.
TEST_F(Analytics, AQueueThatCannotBeReadIsMovedAsideAndStartsEmpty) {
    struct Row {
        const char* what;
        std::function<void(const std::string& file)> plant;
    };
    // Each row would trouble a plain read in its own way: a folder has no text, opening a pipe
    // with no writer can block, /dev/zero never ends, and 200 MB is far too much to load.
    const std::vector<Row> rows = {
        {"a folder", [](const std::string& file) { std::filesystem::create_directory(file); }},
        {"a pipe", [](const std::string& file) { ::mkfifo(file.c_str(), 0600); }},
        {"a link to /dev/zero",
         [](const std::string& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a sparse file of 200 MB",
         [](const std::string& file) {
             TempFolder::write(file, "{");
             // Grows the one-byte file to 200 * 1048576 bytes. The added part reads as zeros and
             // takes up little or no disk space where sparse files are supported.
             std::filesystem::resize_file(file, 200u << 20);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder queueFolder;
        std::string file = queueFolder.path() + "/analytics-queue.jsonl";
        row.plant(file);
        // The capture must begin before the constructor, which is where the queue is read and the
        // message printed.
        testing::internal::CaptureStderr();
        LocalAnalytics analytics(queueFolder.path(), clock, uploader);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("kept aside"), std::string::npos);
        EXPECT_TRUE(analytics.queued().empty());
        // symlink_status looks at the link itself, so this row proves that the link was moved and
        // does not depend on its target.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(file + ".unreadable-1")));
        analytics.event("works");
        // The first queue is still open here, so the event must already be in the file without
        // waiting for a destructor.
        LocalAnalytics restarted(queueFolder.path(), clock, uploader);
        EXPECT_EQ(eventNames(restarted.queued()), std::vector<std::string>{"works"});
    }
}

TEST_F(Analytics, TheUploaderDrainsFromTheFrontAndTheFileFollows) {
    {
        LocalAnalytics analytics(folder.path(), clock, uploader);
        for (int i = 1; i <= 4; ++i) analytics.event("e" + std::to_string(i));
        // Three of the four entries are accepted, which leaves e4 at the front of the queue.
        uploader.accept_ = 3;
        analytics.update();
        EXPECT_EQ(eventNames(uploader.sent_), (std::vector<std::string>{"e1", "e2", "e3"}));
        EXPECT_EQ(eventNames(analytics.queued()), (std::vector<std::string>{"e4"}));
        // e4 is still waiting, but with no new entry since the last offer the uploader is not
        // asked again.
        analytics.update();
        EXPECT_EQ(uploader.offers_, 1) << "nothing new, nothing offered";
    }
    // Takes nothing, so what is still queued after update() is what the file held: e4 alone,
    // without the three already sent.
    engine::NullAnalyticsUploader none;
    LocalAnalytics restarted(folder.path(), clock, none);
    restarted.update();
    EXPECT_EQ(eventNames(restarted.queued()), (std::vector<std::string>{"e4"}));
}

TEST_F(Analytics, LoadsAnswerLaterOnTheMainThreadAndNeverToAGoneOwner) {
    LocalAnalytics analytics(folder.path(), clock, uploader);
    int answers = 0;
    int error = 0;
    engine::Lifetime listener;
    analytics.load("SettingsVO", "player-settings",
                   {listener.token(), [&](const engine::AnalyticsRecord* r, int e) {
                        ++answers;
                        // Keeps the error code only when no record came; a record would leave 0
                        // and fail the last check.
                        error = r ? 0 : e;
                    }});
    {
        // This owner ends with the block, before update() delivers, so its answer is dropped and
        // only one of the two loads counts.
        engine::Lifetime owner;
        analytics.load("SettingsVO", "player-settings",
                       {owner.token(), [&](const engine::AnalyticsRecord*, int) { ++answers; }});
    }
    EXPECT_EQ(answers, 0) << "never from within load()";
    analytics.update();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(error, engine::Analytics::kUnavailable);
}
