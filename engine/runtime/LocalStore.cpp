/*
 * Opens records by name and path, one object for each pair, and collects their write failures.
 * open() reads and parses the stored bytes on first use and passes the outcome to the record's
 * loadFrom(); later calls return the same object, with its unsaved changes. A record calls back
 * into reportFailure() when its flush() fails.
 */
#include "engine/runtime/LocalStore.h"

#include <cstdio>
#include <optional>

#include "engine/runtime/Analytics.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Services.h"

namespace engine {

LocalRecord& LocalStore::open(const std::string& name, const std::string& path) {
    auto& slot = records_[{path, name}];
    if (slot) return *slot;
    slot = std::make_unique<LocalRecord>(*this, name, path);
    Bytes stored = read(name, path);
    // A new record already starts empty and Absent, so nothing has to be loaded.
    if (stored.found == Bytes::Found::No) return *slot;
    std::optional<nlohmann::json> parsed;
    if (stored.found == Bytes::Found::Yes) parsed = JsonText::parseObject(stored.bytes);
    if (parsed) {
        slot->loadFrom(RecordState::Loaded, std::move(*parsed), "", "");
        return *slot;
    }
    // Both a failed read and bytes that are not a JSON object end here. If keeping them aside
    // fails, the empty place passed below makes the record's flush() retry it.
    std::string where;
    bool kept = keepAside(name, path, where);
    std::string error = stored.found == Bytes::Found::Error ? stored.error : "not a record";
    slot->loadFrom(RecordState::Unreadable, nlohmann::json::object(), kept ? where : "",
                   kept ? error : error + "; not kept aside: " + where);
    return *slot;
}

void LocalStore::reportFailure(const std::string& name, const std::string& path,
                               const std::string& kind, const std::string& message) {
    // A repeated failure of the same kind only raises the count, so a record that fails on every
    // flush is printed and sent to analytics once.
    for (Failure& failure : failures_) {
        if (failure.name == name && failure.path == path && failure.kind == kind) {
            ++failure.count;
            return;
        }
    }
    failures_.push_back(Failure{name, path, kind, message, 1});
    std::fprintf(stderr, "progress not saved: record \"%s\" was not written (%s)\n", name.c_str(),
                 message.c_str());
    if (Analytics* analytics = services().analytics) {
        analytics->error("Local store write failed: " + message,
                         {{"record", name}, {"path", path}, {"kind", kind}});
    }
}

}  // namespace engine
