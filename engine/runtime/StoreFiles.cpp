/*
 * Reads, replaces and sets aside whole files with POSIX calls. replace runs write, sync, rename
 * and folder sync in that order, so the name never points at half-written bytes. moveAside finds
 * earlier copies by listing the folder for a common prefix, picks the next number, renames, and
 * then trims old copies. No state is kept between calls: the folder listing is the only record of
 * copies and leftover temporaries.
 */
#include "engine/runtime/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// `code` is an errno value taken right at the failed call, before cleanup such as close can
// overwrite it. The two texts differ only in the file name: "cannot open: Permission denied" is
// the kind, "cannot open /a/b: Permission denied" the message.
StoreFiles::Failure failed(const char* what, const std::string& file, int code) {
    std::string reason = std::strerror(code);
    return {std::string(what) + ": " + reason, std::string(what) + " " + file + ": " + reason};
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A plain fsync on Apple systems leaves the data in the drive's cache.
bool syncFile(int fd) {
#ifdef __APPLE__
    if (::fcntl(fd, F_FULLFSYNC) == 0) return true;
#endif
    return ::fsync(fd) == 0;
}

// Reads at most `limit` + 1 bytes, so that a file that grew after the size check is still
// caught.
bool readUpTo(int fd, std::size_t limit, std::string& bytes) {
    char buffer[16384];
    // The size is tested before each read, so a file of exactly `limit` bytes gets one more read
    // to find its end, and a longer one leaves `bytes` above `limit` for the caller to notice.
    // With a limit of 1048576 and full reads, the 65th read tells the two apart.
    while (bytes.size() <= limit) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file beside `file`, under a name no other writer uses; -1 with `failure` set.
constexpr const char* kTemporarySuffix = ".tmp-";

int createTemporary(const std::string& file, std::string& temporary, StoreFiles::Failure& failure) {
    temporary = file + kTemporarySuffix + "XXXXXX";
    // mkstemp overwrites the six X characters in place, so `temporary` then holds the real name.
    // Keeping the file beside its target lets the later rename stay within one file system, where
    // it is atomic.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        failure = failed("cannot create a temporary file for", file, errno);
        return -1;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

bool writeTemporary(const std::string& file, const std::string& bytes, std::string& temporary,
                    StoreFiles::Failure& failure) {
    int fd = createTemporary(file, temporary, failure);
    if (fd < 0) return false;
    bool ok = false;
    // A write that returns 0 sets no errno; clearing it first lets that case be reported as EIO
    // instead of a stale error.
    errno = 0;
    if (!writeAll(fd, bytes)) {
        failure = failed("cannot write", temporary, errno ? errno : EIO);
    } else if (!syncFile(fd)) {
        failure = failed("cannot sync", temporary, errno);
    } else {
        ok = true;
    }
    if (::close(fd) != 0 && ok) {
        failure = failed("cannot close", temporary, errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

std::vector<std::filesystem::path> filesStartingWith(const std::string& folder,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// A copy number as moveAside writes it: digits without a leading zero, within a long. Any other
// name (a sign, a space, a number too large) is no copy of ours and is left alone.
std::optional<long> copyNumber(std::string_view text) {
    if (text.empty() || text[0] < '1' || text[0] > '9') return std::nullopt;
    long number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The numbers of the copies kept aside so far, each with its file.
std::map<long, std::filesystem::path> copiesOf(const std::string& folder,
                                               const std::string& prefix) {
    std::map<long, std::filesystem::path> copies;
    for (const auto& path : filesStartingWith(folder, prefix)) {
        std::string name = path.filename().string();
        if (auto number = copyNumber(std::string_view(name).substr(prefix.size()))) {
            copies[*number] = path;
        }
    }
    return copies;
}

// One above the highest copy; when that is the largest number, the lowest one no copy holds.
long nextCopyNumber(const std::map<long, std::filesystem::path>& copies) {
    if (copies.empty()) return 1;
    long highest = copies.rbegin()->first;
    if (highest < std::numeric_limits<long>::max()) return highest + 1;
    // The map runs in ascending order, so the first key that differs from `free` marks a gap: with
    // 1, 2 and the largest long held, the result is 3.
    long free = 1;
    for (const auto& entry : copies) {
        if (entry.first != free) break;
        ++free;
    }
    return free;
}

}  // namespace

// `bytes` should come in empty, since the content is appended and the size tests count what is
// already there. Missing leaves it untouched; a failure after the file was opened clears it, so no
// partial content gets out.
StoreFiles::Read StoreFiles::readRegular(const std::string& file, std::size_t limit,
                                         std::string& bytes, Failure& failure) {
    // Without following a link, and without waiting for a writer should the file be a pipe.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return Read::Missing;
        failure = failed(errno == ELOOP ? "is a link, not read" : "cannot open", file, errno);
        return Read::Failed;
    }
    struct stat facts {};
    Read result = Read::Failed;
    // The checks use the open descriptor, not the name, so they describe the same file that is
    // then read even if the name is reassigned meanwhile.
    if (::fstat(fd, &facts) != 0) {
        failure = failed("cannot examine", file, errno);
    } else if (!S_ISREG(facts.st_mode)) {
        failure = {"not a regular file", file + " is not a regular file"};
    } else if (static_cast<unsigned long long>(facts.st_size) > limit) {
        failure = {"too large", file + " is larger than " + std::to_string(limit) + " bytes"};
    } else if (!readUpTo(fd, limit, bytes)) {
        failure = failed("cannot read", file, errno);
    } else if (bytes.size() > limit) {
        failure = {"too large", file + " is larger than " + std::to_string(limit) + " bytes"};
    } else {
        result = Read::Done;
    }
    ::close(fd);
    if (result != Read::Done) bytes.clear();
    return result;
}

bool StoreFiles::replace(const std::string& folder, const std::string& file,
                         const std::string& bytes, Failure& failure) {
    std::string temporary;
    // The bytes are synced before the rename; the other way round, a crash could leave the name on
    // a file whose content never reached the device.
    if (!writeTemporary(file, bytes, temporary, failure)) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = failed("cannot rename into", file, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folder, failure);
}

bool StoreFiles::moveAside(const std::string& folder, const std::string& file,
                           const std::string& suffix, std::string& where) {
    struct stat facts {};
    if (::lstat(file.c_str(), &facts) != 0 && errno == ENOENT) {
        where.clear();
        return true;
    }
    std::string prefix = std::filesystem::path(file + suffix).filename().string();
    std::map<long, std::filesystem::path> copies = copiesOf(folder, prefix);
    std::string aside = file + suffix + std::to_string(nextCopyNumber(copies));
    // Renaming comes before the trimming below, so a failed rename costs no earlier copy.
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        where = failed("cannot move aside", file, errno).message;
        return false;
    }
    std::error_code ignored;
    // The map does not count the copy just made, hence >=: with 4, 5 and 6 kept and 7 new, 4 goes
    // and three remain. Erasing the entry even when the removal fails lets the loop end.
    while (copies.size() >= static_cast<std::size_t>(kKeptAsideCopies)) {
        std::filesystem::remove_all(copies.begin()->second, ignored);
        copies.erase(copies.begin());
    }
    Failure failure;
    if (!syncFolder(folder, failure)) {
        where = failure.message;
        return false;
    }
    where = aside;
    return true;
}

// Matches by prefix alone, so the temporary of a write still under way would go too; call it when
// nobody is writing `file`.
void StoreFiles::removeTemporaries(const std::string& folder, const std::string& file) {
    std::string prefix = std::filesystem::path(file).filename().string() + kTemporarySuffix;
    for (const auto& path : filesStartingWith(folder, prefix)) ::unlink(path.c_str());
}

bool StoreFiles::syncFolder(const std::string& folder, Failure& failure) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        failure = failed("cannot open folder", folder, errno);
        return false;
    }
    bool synced = syncFile(fd);
    if (!synced) failure = failed("cannot sync folder", folder, errno);
    ::close(fd);
    return synced;
}

}  // namespace engine
