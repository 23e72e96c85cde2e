// The file operations under the local store and the analytics queue. Every file is read only when
// it is a regular file reached without a link, and only up to a size limit checked before
// reading; every replacement goes through a temporary file of a fresh name, created exclusively
// in the same folder, synced, renamed into place and the folder synced; bytes that cannot be read
// are moved aside by rename, a few copies kept per file.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class StoreFiles {
public:
    StoreFiles() = delete;

    // Far above any record the app writes.
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;
    // Copies kept aside per file; the oldest goes first.
    static constexpr int kKeptAsideCopies = 3;

    // What went wrong: `kind` names the failure without the file, so that a failure repeated on
    // every write can be told once.
    struct Failure {
        std::string kind;
        std::string message;
    };

    enum class Read { Done, Missing, Failed };
    // The bytes of `file`, at most `limit` of them. Failed, with `failure` set, when the file is
    // not a regular file, is a link, is larger than `limit` or cannot be read.
    static Read readRegular(const std::string& file, std::size_t limit, std::string& bytes,
                            Failure& failure);
    // Replaces `file` (in `folder`) with `bytes` atomically: the old or the new bytes survive a
    // crash. False, with `failure` set, when the new bytes may not be on the device; the old file
    // is then in place.
    static bool replace(const std::string& folder, const std::string& file,
                        const std::string& bytes, Failure& failure);
    // Renames `file` to `file` + `suffix` + a number higher than any earlier copy's (or, when
    // the highest is the largest number, the lowest free one), dropping the lowest-numbered
    // copies beyond kKeptAsideCopies; an existing copy is never overwritten. `where` is the new
    // name, or the reason it failed. True, with `where` empty, when there is no such file.
    static bool moveAside(const std::string& folder, const std::string& file,
                          const std::string& suffix, std::string& where);
    // Removes the temporary files that writers of `file` left when they were killed mid-write.
    static void removeTemporaries(const std::string& folder, const std::string& file);
    // Syncs the folder's entries to the device.
    static bool syncFolder(const std::string& folder, Failure& failure);
};

}  // namespace engine
