/*
 * Turns each pair of name and path into one file name and leaves the file work to StoreFiles.
 * Reading, replacing and keeping aside all get the name from fileFor, so they agree on which file
 * holds a record. The constructor makes the folder before any of them can run, and failures come
 * back through results and output arguments.
 */
#include "engine/runtime/FileLocalStore.h"

#include <sys/stat.h>

#include <cstdint>
#include <utility>

#include "engine/runtime/StoreFiles.h"

namespace engine {

namespace {

// Kept short of the 255-byte limit of file names, leaving room for the temporary and kept-aside
// suffixes.
constexpr std::size_t kMaxStem = 200;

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
            // '/' becomes %2f and '.' becomes %2e, so a stem has no separator or dot of its own;
            // '@' and '~' are escaped too, which leaves them free as marks in fileFor.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Gives the 64-bit FNV-1a hash as exactly 16 hex digits, highest first, with leading zeros kept;
// fileFor counts on that width.
std::string fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int shift = 60; shift >= 0; shift -= 4) out += hex[(hash >> shift) & 15];
    return out;
}

void makeFolders(const std::string& folder) {
    // The search starts at 1 to pass over a leading slash: "/a/b" makes "/a", then "/a/b". The
    // last round finds no slash, and substr then takes the whole path.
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
        // The cut leaves 183 bytes, and '~' with 16 digits brings the stem back to 200. The hash
        // covers the full unencoded texts, so long names with the same beginning get different
        // files; the zero byte keeps path "ab" with name "c" apart from path "a" with name "bc".
        stem = stem.substr(0, kMaxStem - 17) + "~" + fnv1a(path + '\0' + name);
    }
    return folder_ + "/" + stem + ".json";
}

LocalStore::Bytes FileLocalStore::read(const std::string& name, const std::string& path) {
    Bytes result;
    StoreFiles::Failure failure;
    std::string file = fileFor(name, path);
    StoreFiles::removeTemporaries(folder_, file);
    switch (StoreFiles::readRegular(file, StoreFiles::kMaxRecordBytes, result.bytes, failure)) {
        case StoreFiles::Read::Done:
            result.found = Bytes::Found::Yes;
            break;
        case StoreFiles::Read::Missing:
            result.found = Bytes::Found::No;
            break;
        case StoreFiles::Read::Failed:
            result.found = Bytes::Found::Error;
            result.error = failure.message;
            break;
    }
    return result;
}

bool FileLocalStore::replace(const std::string& name, const std::string& path,
                             const std::string& bytes, WriteFailure& failure) {
    std::string file = fileFor(name, path);
    StoreFiles::Failure failed;
    bool done = false;
    // This is the limit that read() passes on, so a record of exactly that size is still written.
    if (bytes.size() > StoreFiles::kMaxRecordBytes) {
        failed = {"too large", "too large to be read back: " + std::to_string(bytes.size()) +
                                   " bytes for " + file + ", which is left unchanged"};
    } else {
        done = StoreFiles::replace(folder_, file, bytes, failed);
    }
    // `failure` is filled only when the write fails; after a success it keeps what the caller had
    // in it.
    if (!done) failure = {failed.kind, failed.message};
    return done;
}

bool FileLocalStore::keepAside(const std::string& name, const std::string& path,
                               std::string& where) {
    return StoreFiles::moveAside(folder_, fileFor(name, path), ".unreadable-", where);
}

}  // namespace engine
