// One record of the local store: named properties with JSON values, read from the device when the
// record is opened and written back whole, atomically, by flush().
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class LocalStore;

// How the record was found on the device when it was opened.
enum class RecordState {
    Absent,      // never written: the record starts empty
    Loaded,      // read and parsed
    Unreadable,  // there but not a record (empty, garbage, truncated): starts empty, bytes kept
                 // aside
};

class LocalRecord {
public:
    LocalRecord(LocalStore& store, std::string name, std::string path);
    LocalRecord(const LocalRecord&) = delete;
    LocalRecord& operator=(const LocalRecord&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    RecordState state() const { return state_; }
    // Where an unreadable record's bytes were kept (a file name, or a description); empty
    // otherwise.
    const std::string& keptAside() const { return keptAside_; }

    bool has(const std::string& property) const;
    // The value of a property, or nullptr when it has none; valid until the property changes.
    const nlohmann::json* get(const std::string& property) const;
    // A JSON object of every property.
    const nlohmann::json& properties() const { return properties_; }
    void set(const std::string& property, nlohmann::json value);
    void erase(const std::string& property);
    void clear();

    // Replaces the record on the device with the current properties before returning. False when
    // anything failed (the previous version then stays in place); lastError() says what, and the
    // store reports it.
    bool flush();
    const std::string& lastError() const { return lastError_; }

    // Used by the store when it opens the record.
    void loadFrom(RecordState state, nlohmann::json properties, std::string keptAside,
                  std::string error);

private:
    bool keepUnreadableAside();
    void fail(const std::string& kind, const std::string& message);

    LocalStore& store_;
    std::string name_;
    std::string path_;
    RecordState state_ = RecordState::Absent;
    nlohmann::json properties_ = nlohmann::json::object();
    std::string keptAside_;
    std::string lastError_;
    bool asidePending_ = false;
};

}  // namespace engine
