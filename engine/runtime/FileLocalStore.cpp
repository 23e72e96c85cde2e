#include "engine/runtime/FileLocalStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Kept short of the 255-byte limit of file names, leaving room for the temporary and kept-aside
// suffixes.
constexpr std::size_t kMaxStem = 200;

std::string describe(const char* what, const std::string& file) {
    return std::string(what) + " " + file + ": " + std::strerror(errno);
}

// Letters, digits, '_' and '-' stand for themselves; capitals become '^' and the small letter (so
// that names differing in case stay apart on folders that ignore case); every other byte is %xx.
std::string encode(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += static_cast<char>(c);
        } else if (c >= 'A' && c <= 'Z') {
            out += '^';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int shift = 60; shift >= 0; shift -= 4) out += hex[(hash >> shift) & 15];
    return out;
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

bool syncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot open folder", folder);
        return false;
    }
    bool synced = syncFile(fd);
    if (!synced) error = describe("cannot sync folder", folder);
    ::close(fd);
    return synced;
}

// 0, or the errno of the failure.
int readAll(const std::string& file, std::string& bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int code = errno;
        error = describe("cannot open", file);
        return code;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int code = errno;
            error = describe("cannot read", file);
            ::close(fd);
            return code;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

// Writes `bytes` to `file`, synced; 0, or the errno of the failure.
int writeNew(const std::string& file, const std::string& bytes, int extraFlags,
             std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0600);
    if (fd < 0) {
        int code = errno;
        error = describe("cannot create", file);
        return code;
    }
    int code = 0;
    errno = 0;
    if (!writeAll(fd, bytes)) {
        code = errno ? errno : EIO;
        error = describe("cannot write", file);
    } else if (!syncFile(fd)) {
        code = errno;
        error = describe("cannot sync", file);
    }
    if (::close(fd) != 0 && code == 0) {
        code = errno;
        error = describe("cannot close", file);
    }
    if (code != 0) ::unlink(file.c_str());
    return code;
}

void makeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (!part.empty()) ::mkdir(part.c_str(), 0700);
        if (slash == std::string::npos) break;
    }
}

}  // namespace

FileLocalStore::FileLocalStore(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    makeFolders(folder_);
}

std::string FileLocalStore::fileFor(const std::string& name, const std::string& path) const {
    std::string stem = encode(path) + "@" + encode(name);
    if (stem.size() > kMaxStem) {
        stem = stem.substr(0, kMaxStem - 17) + "~" + fnv1a(path + '\0' + name);
    }
    return folder_ + "/" + stem + ".json";
}

LocalStore::Bytes FileLocalStore::read(const std::string& name, const std::string& path) {
    Bytes result;
    std::string file = fileFor(name, path);
    int code = readAll(file, result.bytes, result.error);
    if (code == 0) {
        result.found = Bytes::Found::Yes;
    } else if (code == ENOENT) {
        result.found = Bytes::Found::No;
    } else {
        result.found = Bytes::Found::Error;
    }
    return result;
}

bool FileLocalStore::replace(const std::string& name, const std::string& path,
                             const std::string& bytes, std::string& error) {
    std::string file = fileFor(name, path);
    std::string temporary = file + ".tmp";
    if (writeNew(temporary, bytes, O_TRUNC, error) != 0) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = describe("cannot rename into", file);
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folder_, error);
}

bool FileLocalStore::keepAside(const std::string& name, const std::string& path,
                               std::string& where) {
    std::string file = fileFor(name, path);
    std::string bytes;
    int readError = readAll(file, bytes, where);
    if (readError == ENOENT) {
        where.clear();
        return true;
    }
    for (int n = 1; n < 10000; ++n) {
        std::string aside = file + ".unreadable-" + std::to_string(n);
        if (readError != 0) {
            // Bytes that cannot be read can still be moved out of the way, whole.
            if (::link(file.c_str(), aside.c_str()) != 0) {
                if (errno == EEXIST) continue;
                where = describe("cannot keep aside", file);
                return false;
            }
            ::unlink(file.c_str());
        } else {
            int code = writeNew(aside, bytes, O_EXCL, where);
            if (code == EEXIST) continue;
            if (code != 0) return false;
        }
        if (!syncFolder(folder_, where)) return false;
        where = aside;
        return true;
    }
    where = "too many copies kept aside beside " + file;
    return false;
}

}  // namespace engine
