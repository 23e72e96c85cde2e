/*
 * Queues analytics entries in memory and mirrors them in a file of JSON lines, so that entries not
 * yet accepted are offered again after a restart. Events, log texts, saves and the init entry pass
 * through append(), which stamps, queues and stores them. update() answers the waiting loads, then
 * drain() offers the queue to the uploader and drops the accepted front. setPlayerRecordType() has
 * to come before init(), which copies the type into the player's record.
 */
#include "engine/runtime/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/StoreFiles.h"

namespace engine {

namespace {

// Each entry is a few hundred bytes; the file holds at most twice the bound of them.
constexpr std::size_t kBytesPerEntry = 4096;

// The line and its newline go out in one write, and a short write counts as failure. O_NOFOLLOW
// makes the open fail if the file name is a symbolic link.
bool appendLine(const std::string& file, const std::string& line) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    std::string bytes = line + "\n";
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return ok;
}

}  // namespace

// A bound of 0 is raised to 1, so trimming the queue still leaves the newest entry.
LocalAnalytics::LocalAnalytics(std::string folder, const Clock& clock, AnalyticsUploader& uploader,
                               std::size_t bound)
    : folder_(std::move(folder)),
      file_(folder_ + "/analytics-queue.jsonl"),
      clock_(clock),
      uploader_(uploader),
      bound_(bound < 1 ? 1 : bound) {
    readQueue();
}

LocalAnalytics::~LocalAnalytics() = default;

// An entry as append() writes it: an object with a whole, non-negative "seq".
std::optional<nlohmann::json> LocalAnalytics::readEntry(const std::string& line) {
    std::optional<nlohmann::json> entry = JsonText::parseObject(line);
    if (!entry) return std::nullopt;
    auto seq = entry->find("seq");
    // The parser stores 5 as unsigned, -1 as signed and 5.0 as floating point, so this one test
    // covers both conditions.
    if (seq == entry->end() || !seq->is_number_unsigned()) return std::nullopt;
    return entry;
}

void LocalAnalytics::readQueue() {
    std::string bytes;
    StoreFiles::Failure failure;
    // A missing file is not a failure and goes on as an empty queue. With a bound of 100 the size
    // limit is 2 * 100 * 4096 = 819200 bytes.
    if (StoreFiles::readRegular(file_, 2 * bound_ * kBytesPerEntry, bytes, failure) ==
        StoreFiles::Read::Failed) {
        // A queue that cannot be read is kept for a look later; the game starts with an empty one.
        std::string where;
        bool kept = StoreFiles::moveAside(folder_, file_, ".unreadable-", where);
        std::fprintf(stderr, "analytics queue %s: %s\n", kept ? "kept aside" : "not kept aside",
                     (kept ? where : failure.message + "; " + where).c_str());
        return;
    }
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        ++linesInFile_;
        std::optional<nlohmann::json> entry = readEntry(line);
        if (!entry) {
            ++unreadableLines_;
            continue;
        }
        // Taken before the trimming below, so dropped entries count as well: after 7 and 9 the
        // next number is 10.
        nextSequence_ = std::max(nextSequence_, (*entry)["seq"].get<std::uint64_t>() + 1);
        queue_.push_back(std::move(*entry));
        if (queue_.size() > bound_) queue_.pop_front();
    }
    // Dropped or cut lines are cleared away, so that the next line starts on a line of its own.
    bool cut = !bytes.empty() && bytes.back() != '\n';
    // linesInFile_ also counts unreadable and trimmed lines, so it exceeds the queue's size as
    // soon as one was left out.
    if (cut || linesInFile_ > queue_.size()) rewriteQueue();
    // Entries from an earlier run are offered at the first update(), without waiting for a new
    // one.
    offerPending_ = !queue_.empty();
}

bool LocalAnalytics::rewriteQueue() {
    std::string bytes;
    for (const auto& entry : queue_) {
        bytes += entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    }
    StoreFiles::Failure failure;
    // On failure linesInFile_ keeps its old count, so append() tries the rewrite again with the
    // next entry.
    if (!StoreFiles::replace(folder_, file_, bytes, failure)) return false;
    linesInFile_ = queue_.size();
    return true;
}

void LocalAnalytics::append(nlohmann::json entry) {
    entry["seq"] = nextSequence_++;
    entry["timeMs"] = clock_.wallMs();
    // Text that is not UTF-8 is replaced rather than lost with the entry.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    queue_.push_back(std::move(entry));
    if (queue_.size() > bound_) queue_.pop_front();
    offerPending_ = true;
    // The file may hold up to twice the bound: the oldest lines past it go in one rewrite.
    if (linesInFile_ + 1 > 2 * bound_ && rewriteQueue()) return;
    if (appendLine(file_, line)) ++linesInFile_;
}

void LocalAnalytics::setPlayerRecordType(const std::string& type) { playerType_ = type; }

void LocalAnalytics::init(const std::string& gameId, const std::string& key,
                          const std::string& version) {
    uploader_.configure(gameId, key, version);
    initialised_ = true;
    // A second init() replaces the record, and pointers handed out by currentPlayer() before it no
    // longer hold.
    player_ = std::make_unique<AnalyticsRecord>(AnalyticsRecord{playerType_, "", {}});
    append({{"kind", "init"}, {"version", version}});
}

void LocalAnalytics::event(const std::string& name, const nlohmann::json& properties) {
    append({{"kind", "event"}, {"name", name}, {"properties", properties}});
}

void LocalAnalytics::info(const std::string& text) {
    append({{"kind", "log"}, {"level", "info"}, {"text", text}});
}

void LocalAnalytics::error(const std::string& text, const nlohmann::json& details) {
    append({{"kind", "log"}, {"level", "error"}, {"text", text}, {"details", details}});
}

AnalyticsRecord* LocalAnalytics::currentPlayer(const std::string& type) {
    return player_ && player_->type == type ? player_.get() : nullptr;
}

void LocalAnalytics::queueSave(const AnalyticsRecord& record) {
    append({{"kind", "save"},
            {"type", record.type},
            {"identity", record.identity},
            {"fields", record.fields}});
}

// Only stores the callback, so it does not run inside this call; the next update() answers with no
// record and kUnavailable.
void LocalAnalytics::load(const std::string&, const std::string&, LoadCallback callback) {
    pendingLoads_.push_back(PendingLoad{std::move(callback)});
}

void LocalAnalytics::update() {
    // Moved out first, so a load() made from a callback waits for the next update() and does not
    // change the list being walked.
    auto loads = std::exchange(pendingLoads_, {});
    for (auto& load : loads) {
        load.callback(nullptr, kUnavailable);
    }
    drain();
}

void LocalAnalytics::drain() {
    if (!offerPending_ || queue_.empty()) return;
    // Cleared before the offer: entries the uploader leaves are not offered again until append()
    // sets the flag.
    offerPending_ = false;
    // Limits the uploader's count to the queue's size, since erasing past the end would be
    // undefined.
    std::size_t accepted = std::min(uploader_.upload(queue_), queue_.size());
    if (accepted == 0) return;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(accepted));
    // Takes the accepted entries out of the file too, or a restart would offer them again.
    rewriteQueue();
}

}  // namespace engine
