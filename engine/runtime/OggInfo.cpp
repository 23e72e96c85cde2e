/*
 * Works out the playing time from the sample rate in the first page and the sample count in the
 * last page that has one. Lengths are checked before header fields are read, and a failed check
 * gives nullopt.
 */
#include "engine/runtime/OggInfo.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::size_t kPageHeader = 27;

// Starts at the highest byte, so 0x44, 0xAC, 0, 0 gives 44100. The caller must have checked that
// `count` bytes exist at `at`.
std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

bool isPageAt(const std::string& bytes, std::size_t at) {
    return at + kPageHeader <= bytes.size() && bytes.compare(at, 4, "OggS") == 0 &&
           bytes[at + 4] == 0;
}

// The sample rate from the identification header, which the first page carries alone.
std::optional<std::uint32_t> sampleRate(const std::string& bytes) {
    if (!isPageAt(bytes, 0)) return std::nullopt;
    // Byte 26 counts the entries of the segment table, one byte each, and the packet follows them:
    // with one entry it starts at 28.
    std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (packet + 16 > bytes.size() || bytes[packet] != 1 ||
        bytes.compare(packet + 1, 6, "vorbis")) {
        return std::nullopt;
    }
    auto rate = static_cast<std::uint32_t>(littleEndian(bytes, packet + 12, 4));
    // The rate later divides the sample count, so it must not be 0.
    if (rate == 0) return std::nullopt;
    return rate;
}

}  // namespace

std::optional<double> OggInfo::durationMsOf(const std::string& bytes) {
    auto rate = sampleRate(bytes);
    if (!rate || bytes.size() < kPageHeader) return std::nullopt;
    // The last page's granule position is the number of samples in the stream.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (!isPageAt(bytes, at)) continue;
        std::uint64_t samples = littleEndian(bytes, at + 6, 8);
        // All bits set marks a page on which no packet ends; the search goes on to an earlier
        // page.
        if (samples == ~std::uint64_t{0}) continue;
        // 88200 samples at a rate of 44100 give 2000 ms.
        return static_cast<double>(samples) * 1000.0 / *rate;
    }
    return std::nullopt;
}

std::optional<double> OggInfo::durationMs(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return durationMsOf(bytes);
}

}  // namespace engine
