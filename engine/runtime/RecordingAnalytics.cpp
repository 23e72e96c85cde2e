/*
 * Keeps calls in lists for inspection and answers loads itself. A load only queues; update()
 * settles it against the failures first and the provided records second, so a record may still be
 * provided after the load was requested. The player record type has to be set before init(), which
 * builds the player record from it.
 */
#include "engine/runtime/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::setPlayerRecordType(const std::string& type) {
    playerType_ = type;
    if (next_) next_->setPlayerRecordType(type);
}

void RecordingAnalytics::init(const std::string& gameId, const std::string& key,
                              const std::string& version) {
    if (next_) next_->init(gameId, key, version);
    initialised_ = true;
    ++initCount_;
    version_ = version;
    // A further init() replaces this record, so a pointer from currentPlayer() holds only until
    // then.
    player_ = std::make_unique<AnalyticsRecord>(AnalyticsRecord{playerType_, "", {}});
}

void RecordingAnalytics::event(const std::string& name, const nlohmann::json& properties) {
    events_.push_back(Event{name, properties});
    if (next_) next_->event(name, properties);
}

void RecordingAnalytics::info(const std::string& text) {
    log_.push_back(LogEntry{"info", text, nullptr});
    if (next_) next_->info(text);
}

void RecordingAnalytics::error(const std::string& text, const nlohmann::json& details) {
    log_.push_back(LogEntry{"error", text, details});
    if (next_) next_->error(text, details);
}

AnalyticsRecord* RecordingAnalytics::currentPlayer(const std::string& type) {
    return player_ && player_->type == type ? player_.get() : nullptr;
}

void RecordingAnalytics::queueSave(const AnalyticsRecord& record) {
    saves_.push_back(record);
    if (next_) next_->queueSave(record);
}

void RecordingAnalytics::load(const std::string& type, const std::string& identity,
                              LoadCallback callback) {
    loadRequests_.emplace_back(type, identity);
    pending_.push_back(PendingLoad{type, identity, std::move(callback)});
}

void RecordingAnalytics::update() {
    if (next_) next_->update();
    // Emptied before the callbacks run, so a load requested by one of them waits for the next
    // update() and does not disturb this loop.
    auto pending = std::exchange(pending_, {});
    for (auto& load : pending) {
        if (!load.callback) continue;
        auto key = std::make_pair(load.type, load.identity);
        if (auto failure = failures_.find(key); failure != failures_.end()) {
            load.callback(nullptr, failure->second);
        } else if (auto found = provided_.find(key); found != provided_.end()) {
            // The callback gets its own copy, so what it changes does not reach later loads of the
            // same key.
            AnalyticsRecord copy = found->second;
            load.callback(&copy, 0);
        } else {
            load.callback(nullptr, kNotFound);
        }
    }
}

void RecordingAnalytics::provide(AnalyticsRecord record) {
    auto key = std::make_pair(record.type, record.identity);
    // Failures win over records in update(), so an earlier failure must go for this record to be
    // seen.
    failures_.erase(key);
    provided_[key] = std::move(record);
}

void RecordingAnalytics::failLoads(const std::string& type, const std::string& identity,
                                   int error) {
    failures_[{type, identity}] = error;
}

}  // namespace engine
