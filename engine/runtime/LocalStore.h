// The device's persistent store of named records (a name and a path, like "appSettings" at "/"),
// each a set of named properties with JSON values. Implementations only move bytes; parsing,
// unreadable records and keeping their bytes aside are handled here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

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

    // Implementation side, used by LocalRecord.
    struct Bytes {
        enum class Found { No, Yes, Error } found = Found::No;
        std::string bytes;
        std::string error;
    };
    // The stored bytes of a record; Error when it exists but cannot be read.
    virtual Bytes read(const std::string& name, const std::string& path) = 0;
    // Replaces the stored bytes atomically: either the old or the new bytes survive a crash.
    // Returns false, with `error` set, when the new bytes may not be on the device.
    virtual bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                         std::string& error) = 0;
    // Keeps the record's current stored bytes under another name, never overwriting an earlier
    // copy: a copy, or the file itself moved aside when its bytes cannot be read. `where` tells
    // where; false, with `where` holding the reason, when it failed.
    virtual bool keepAside(const std::string& name, const std::string& path,
                           std::string& where) = 0;

private:
    std::map<std::pair<std::string, std::string>, std::unique_ptr<LocalRecord>> records_;
};

}  // namespace engine
