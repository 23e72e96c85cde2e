/*
 * Keeps record bytes in a map, so that reading, replacing and setting aside work without a device.
 * Each lookup uses the key {path, name}, the reverse of the parameter order, and a method that
 * swapped the two would miss the record.
 */
#include "engine/runtime/MemoryLocalStore.h"

namespace engine {

void MemoryLocalStore::putBytes(const std::string& name, const std::string& path,
                                std::string bytes) {
    records_[{path, name}] = std::move(bytes);
}

const std::string* MemoryLocalStore::bytesOf(const std::string& name,
                                             const std::string& path) const {
    auto found = records_.find({path, name});
    return found == records_.end() ? nullptr : &found->second;
}

LocalStore::Bytes MemoryLocalStore::read(const std::string& name, const std::string& path) {
    Bytes result;
    if (const std::string* bytes = bytesOf(name, path)) {
        result.found = Bytes::Found::Yes;
        result.bytes = *bytes;
    }
    return result;
}

bool MemoryLocalStore::replace(const std::string& name, const std::string& path,
                               const std::string& bytes, WriteFailure& failure) {
    // A planned failure returns before the map and the write count change, so the old bytes stay:
    // after failNextWrites(2), the third call writes again.
    if (failWrites_ > 0) {
        --failWrites_;
        failure = {"write failed", "write failed (as the test asked)"};
        return false;
    }
    ++writes_;
    records_[{path, name}] = bytes;
    return true;
}

bool MemoryLocalStore::keepAside(const std::string& name, const std::string& path,
                                 std::string& where) {
    const std::string* bytes = bytesOf(name, path);
    // An absent record counts as success, with `where` left empty.
    if (!bytes) {
        where.clear();
        return true;
    }
    // The copy must come before the erase, because `bytes` points into the map entry.
    aside_.push_back(*bytes);
    records_.erase({path, name});
    where = "memory copy " + std::to_string(aside_.size());
    return true;
}

}  // namespace engine
