/*
 * Keeps a record's properties in memory and writes them back whole through the store. Changes made
 * by set(), erase() and clear() reach the device only with flush(). A record that was found
 * unreadable and has no copy yet blocks flush() until the store has kept its bytes aside. Failures
 * while writing go through fail(), which both remembers the message and reports it to the store.
 */
#include "engine/runtime/LocalRecord.h"

#include <utility>

#include "engine/runtime/LocalStore.h"

namespace engine {

LocalRecord::LocalRecord(LocalStore& store, std::string name, std::string path)
    : store_(store), name_(std::move(name)), path_(std::move(path)) {}

void LocalRecord::loadFrom(RecordState state, nlohmann::json properties, std::string keptAside,
                           std::string error) {
    state_ = state;
    properties_ = std::move(properties);
    keptAside_ = std::move(keptAside);
    lastError_ = std::move(error);
    // An empty place means that the store could not keep the bytes when opening the record, so
    // flush() must try again before it writes.
    asidePending_ = state == RecordState::Unreadable && keptAside_.empty();
}

bool LocalRecord::has(const std::string& property) const { return properties_.contains(property); }

const nlohmann::json* LocalRecord::get(const std::string& property) const {
    auto found = properties_.find(property);
    return found == properties_.end() ? nullptr : &*found;
}

void LocalRecord::set(const std::string& property, nlohmann::json value) {
    properties_[property] = std::move(value);
}

void LocalRecord::erase(const std::string& property) { properties_.erase(property); }

void LocalRecord::clear() { properties_ = nlohmann::json::object(); }

bool LocalRecord::keepUnreadableAside() {
    std::string where;
    if (!store_.keepAside(name_, path_, where)) {
        fail("not kept aside", "unreadable record not kept aside, so not overwritten: " + where);
        return false;
    }
    keptAside_ = std::move(where);
    asidePending_ = false;
    return true;
}

bool LocalRecord::flush() {
    // The bytes of an unreadable record are never overwritten before a copy of them exists.
    if (asidePending_ && !keepUnreadableAside()) return false;
    std::string bytes;
    // dump() throws on a string that is not valid UTF-8. Serialising before the store is called
    // leaves the stored version untouched in that case.
    try {
        bytes = properties_.dump();
    } catch (const nlohmann::json::exception& error) {
        fail("not serialisable", std::string("record not written: ") + error.what());
        return false;
    }
    LocalStore::WriteFailure failure;
    if (!store_.replace(name_, path_, bytes, failure)) {
        fail(failure.kind, failure.message);
        return false;
    }
    // A successful write also clears an error left from opening the record.
    lastError_.clear();
    return true;
}

void LocalRecord::fail(const std::string& kind, const std::string& message) {
    lastError_ = message;
    store_.reportFailure(name_, path_, kind, message);
}

}  // namespace engine
