/*
 * Opens the lock file and tries for an exclusive flock without waiting. The open descriptor is the
 * claim on the folder, so it is kept until destruction; -1 means no lock is held.
 */
#include "engine/runtime/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

StoreLock::StoreLock(const std::string& folder) {
    std::string file = folder + "/" + kFileName;
    int flags = O_CLOEXEC | O_NOFOLLOW;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
    // An existing file that cannot be written can still be locked, as flock needs no write access.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | flags);
    if (fd_ < 0) return;
    // flock, unlike a record lock, also keeps out a second store opened in this process.
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    // Read before close, which may overwrite errno.
    bool busy = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    if (busy) {
        throw StoreInUse("another copy of the game is using the store in " + folder +
                         "; close it and start again");
    }
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
