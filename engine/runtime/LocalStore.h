// The device's persistent store of named records (a name and a path, like "appSettings" at "/"),
// each a set of named properties with JSON values. Implementations only move bytes; parsing,
// unreadable records and keeping their bytes aside are handled here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/LocalRecord.h"

namespace engine {

class LocalStore {
public:
    // The path of records opened without one: the app's default location.
    static constexpr const char* kDefaultPath = "";

    virtual ~LocalStore() = default;

    // The record `name` at `path`, read from the device on its first open; later opens return the
    // same record. Any text is a safe name or path: it never leads outside the store. The store
    // owns the record; the reference stays valid for the store's life.
    LocalRecord& open(const std::string& name, const std::string& path = kDefaultPath);

    // A kind of failed write of one record, and how often it happened.
    struct Failure {
        std::string name;
        std::string path;
        std::string kind;
        std::string message;  // the first one's
        int count = 0;
    };
    // Every kind of failed write so far, in the order each first happened.
    const std::vector<Failure>& failures() const { return failures_; }
    // Tells that a write of the record failed, so that progress is never lost in silence: the
    // first failure of each record and kind goes to standard error and to the remote log.
    void reportFailure(const std::string& name, const std::string& path, const std::string& kind,
                       const std::string& message);

    // Implementation side, used by LocalRecord.
    struct Bytes {
        enum class Found { No, Yes, Error } found = Found::No;
        std::string bytes;
        std::string error;
    };
    // The stored bytes of a record; Error when it exists but cannot be read.
    virtual Bytes read(const std::string& name, const std::string& path) = 0;
    struct WriteFailure {
        std::string kind;  // what failed, without naming the file
        std::string message;
    };
    // Replaces the stored bytes atomically: either the old or the new bytes survive a crash.
    // Returns false, with `failure` set, when the new bytes may not be on the device.
    virtual bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                         WriteFailure& failure) = 0;
    // Moves the record's current stored bytes out of its place, never overwriting an earlier
    // copy; the record is then absent. `where` tells where; false, with `where` holding the
    // reason, when it failed.
    virtual bool keepAside(const std::string& name, const std::string& path,
                           std::string& where) = 0;

private:
    std::vector<Failure> failures_;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<LocalRecord>> records_;
};

}  // namespace engine
