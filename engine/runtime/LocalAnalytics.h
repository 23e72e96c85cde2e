// The analytics service kept on the device: every event, log entry and record save is appended as
// one JSON line to a bounded queue file (oldest entries dropped past the bound) that survives a
// restart and that an uploader drains. Loads are answered with kUnavailable: no remote copy exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Analytics.h"
#include "engine/runtime/AnalyticsUploader.h"

namespace engine {

class Clock;

class LocalAnalytics final : public Analytics {
public:
    // The queue lives in `folder`/analytics-queue.jsonl. `clock` and `uploader` must outlive this.
    LocalAnalytics(std::string folder, const Clock& clock, AnalyticsUploader& uploader,
                   std::size_t bound = 2000);
    ~LocalAnalytics() override;

    void setPlayerRecordType(const std::string& type) override;
    void init(const std::string& gameId, const std::string& key,
              const std::string& version) override;
    bool initialised() const override { return initialised_; }
    void event(const std::string& name, const nlohmann::json& properties = nullptr) override;
    void info(const std::string& text) override;
    void error(const std::string& text, const nlohmann::json& details = nullptr) override;
    AnalyticsRecord* currentPlayer(const std::string& type) override;
    void queueSave(const AnalyticsRecord& record) override;
    void load(const std::string& type, const std::string& identity, LoadCallback callback) override;
    // Delivers replies, then offers the queue to the uploader.
    void update() override;

    // The entries waiting, oldest first.
    const std::deque<nlohmann::json>& queued() const { return queue_; }
    // Lines of the queue file that could not be read back at start (a line cut by a crash, a line
    // that is not an entry); they are dropped. A queue file that cannot be read at all (not a
    // regular file, too large) is moved aside and the queue starts empty.
    std::size_t unreadableLines() const { return unreadableLines_; }
    const std::string& queueFile() const { return file_; }

private:
    struct PendingLoad {
        LoadCallback callback;
    };

    void append(nlohmann::json entry);
    static std::optional<nlohmann::json> readEntry(const std::string& line);
    void readQueue();
    bool rewriteQueue();
    void drain();

    std::string folder_;
    std::string file_;
    const Clock& clock_;
    AnalyticsUploader& uploader_;
    std::size_t bound_;
    std::deque<nlohmann::json> queue_;
    std::size_t linesInFile_ = 0;
    std::size_t unreadableLines_ = 0;
    std::uint64_t nextSequence_ = 1;
    bool offerPending_ = false;
    bool initialised_ = false;
    std::string playerType_;
    std::unique_ptr<AnalyticsRecord> player_;
    std::vector<PendingLoad> pendingLoads_;
};

}  // namespace engine
