// An analytics service for tests and the driver: keeps every call in memory, answers loads from
// records the test provides (others fail with kNotFound).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Analytics.h"

namespace engine {

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        nlohmann::json properties;
    };
    struct LogEntry {
        std::string level;  // "info" or "error"
        std::string text;
        nlohmann::json details;
    };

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
    void update() override;

    // Also passes every event, log entry, save and init on to `next` (which must outlive this),
    // as the driver does to keep a queue on disk like the app's; loads are still answered here.
    void forwardTo(Analytics* next) { next_ = next; }

    // The record that later loads of its type and identity receive.
    void provide(AnalyticsRecord record);
    // Makes loads of this type and identity fail with `error`.
    void failLoads(const std::string& type, const std::string& identity, int error);

    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }
    const std::vector<LogEntry>& log() const { return log_; }
    const std::vector<AnalyticsRecord>& saves() const { return saves_; }
    // The version passed to init(), and how often init() was called; the id and key are not kept.
    const std::string& version() const { return version_; }
    int initCount() const { return initCount_; }
    std::vector<std::pair<std::string, std::string>> loadRequests() const { return loadRequests_; }

private:
    struct PendingLoad {
        std::string type;
        std::string identity;
        LoadCallback callback;
    };

    Analytics* next_ = nullptr;
    bool initialised_ = false;
    int initCount_ = 0;
    std::string version_;
    std::string playerType_;
    std::unique_ptr<AnalyticsRecord> player_;
    std::vector<Event> events_;
    std::vector<LogEntry> log_;
    std::vector<AnalyticsRecord> saves_;
    std::map<std::pair<std::string, std::string>, AnalyticsRecord> provided_;
    std::map<std::pair<std::string, std::string>, int> failures_;
    std::vector<std::pair<std::string, std::string>> loadRequests_;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
