// A local store in memory for tests: records as bytes, with injectable contents and failures.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/LocalStore.h"

namespace engine {

class MemoryLocalStore final : public LocalStore {
public:
    // Puts bytes in place of a record, as if a device held them (before the record is opened).
    void putBytes(const std::string& name, const std::string& path, std::string bytes);
    // The stored bytes, or nullptr when the record was never written.
    const std::string* bytesOf(const std::string& name, const std::string& path) const;
    // The next `count` replacements fail and leave the old bytes.
    void failNextWrites(int count) { failWrites_ = count; }
    // Copies kept aside so far, oldest first.
    const std::vector<std::string>& keptAsideBytes() const { return aside_; }
    int writeCount() const { return writes_; }

    Bytes read(const std::string& name, const std::string& path) override;
    bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                 WriteFailure& failure) override;
    bool keepAside(const std::string& name, const std::string& path, std::string& where) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> records_;
    std::vector<std::string> aside_;
    int failWrites_ = 0;
    int writes_ = 0;
};

}  // namespace engine
