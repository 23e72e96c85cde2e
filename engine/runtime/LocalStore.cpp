#include "engine/runtime/LocalStore.h"

#include <optional>

namespace engine {

namespace {
// A record is one JSON object; anything else (empty, cut short, garbage) is unreadable.
std::optional<nlohmann::json> parseRecord(const std::string& bytes) {
    auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}
}  // namespace

LocalRecord& LocalStore::open(const std::string& name, const std::string& path) {
    auto& slot = records_[{path, name}];
    if (slot) return *slot;
    slot = std::make_unique<LocalRecord>(*this, name, path);
    Bytes stored = read(name, path);
    if (stored.found == Bytes::Found::No) return *slot;
    std::optional<nlohmann::json> parsed;
    if (stored.found == Bytes::Found::Yes) parsed = parseRecord(stored.bytes);
    if (parsed) {
        slot->loadFrom(RecordState::Loaded, std::move(*parsed), "", "");
        return *slot;
    }
    std::string where;
    bool kept = keepAside(name, path, where);
    std::string error = stored.found == Bytes::Found::Error ? stored.error : "not a record";
    slot->loadFrom(RecordState::Unreadable, nlohmann::json::object(), kept ? where : "",
                   kept ? error : error + "; not kept aside: " + where);
    return *slot;
}

}  // namespace engine
