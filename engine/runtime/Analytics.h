// The analytics and remote-log service. Nothing waits for it: events, log entries and record saves
// are queued until they can be sent. No event or record may carry a device or advertising
// identifier. Replies (loaded records) arrive on the main thread from update().
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/AnalyticsRecord.h"
#include "engine/runtime/Callback.h"

namespace engine {

class Analytics {
public:
    // Error codes of a failed load.
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    // `record` is set when `error` is 0.
    using LoadCallback = Callback<void(const AnalyticsRecord* record, int error)>;

    virtual ~Analytics() = default;

    // The type of the current player's record, created when the service is initialised.
    virtual void setPlayerRecordType(const std::string& type) = 0;
    // Starts the service. The identifier and key are secrets of the deployment: implementations
    // never write them to a log or the queue.
    virtual void init(const std::string& gameId, const std::string& key,
                      const std::string& version) = 0;
    virtual bool initialised() const = 0;

    // One event; `properties` may be an object, a text (as "Logging" sends) or null.
    virtual void event(const std::string& name, const nlohmann::json& properties = nullptr) = 0;
    // Remote log entries.
    virtual void info(const std::string& text) = 0;
    virtual void error(const std::string& text, const nlohmann::json& details = nullptr) = 0;

    // The current player's record of `type`, or nullptr before init() or when the player record
    // is of another type. The service owns it; change its fields, then queueSave it.
    virtual AnalyticsRecord* currentPlayer(const std::string& type) = 0;
    // Queues a save of a copy of `record` as it is now.
    virtual void queueSave(const AnalyticsRecord& record) = 0;
    // Asks for the record of `type` and `identity`; `callback` runs once on the main thread from a
    // later update(), unless its owner is gone by then.
    virtual void load(const std::string& type, const std::string& identity,
                      LoadCallback callback) = 0;

    // Called once per frame on the main thread: delivers replies.
    virtual void update() = 0;
};

}  // namespace engine
