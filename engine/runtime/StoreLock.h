// Claims a store folder for this process, so that two running copies of the app never write one
// store: a lock on a file in the folder, which the system releases when the process ends however
// it ends.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when another process holds the folder's lock.
class StoreInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoreLock {
public:
    static constexpr const char* kFileName = "store.lock";

    // Takes the lock of `folder` (which must exist) or throws StoreInUse. A folder where no lock
    // file can be made or opened (read-only, not a folder) is taken without one: nothing can be
    // written there, and each failed write is reported.
    explicit StoreLock(const std::string& folder);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
