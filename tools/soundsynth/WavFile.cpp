/*
 * Converts between RIFF/WAVE bytes and float samples, assembling each number from little-endian
 * bytes so the host's byte order doesn't matter. Reading loads the whole file, then walks its
 * chunks: the format chunk sets channel count, rate and bit depth, which the data chunk needs to
 * decode and average its frames. Writing emits a fixed 44-byte header followed by the samples as
 * 16-bit mono.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

// The top byte is widened to unsigned before the shift, since a value of 128 or more would not fit
// a signed int.
std::uint32_t u32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}

std::uint16_t u16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) |
                                      static_cast<std::uint8_t>(p[1]) << 8);
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

WavFile WavFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
        std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("not a WAV file: " + path);
    }
    WavFile wav;
    int channels = 0, bits = 0;
    for (size_t pos = 12; pos + 8 <= data.size();) {
        std::uint32_t size = u32(&data[pos + 4]);
        const char* body = &data[pos + 8];
        // A chunk claiming more than the file holds is cut to what remains, so a truncated
        // recording still yields its frames.
        if (pos + 8 + size > data.size()) size = static_cast<std::uint32_t>(data.size() - pos - 8);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && size >= 16) {
            channels = u16(body + 2);
            wav.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            // Both values start at 0, so data arriving before a format chunk is rejected here too.
            if (bits != 16 || channels < 1) throw std::runtime_error("need 16-bit PCM: " + path);
            // Rounds down, dropping a partial last frame: 10 stereo bytes give 2 frames.
            size_t frames = size / (2 * static_cast<size_t>(channels));
            wav.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    sum += static_cast<std::int16_t>(u16(body + (f * channels + c) * 2)) / 32768.0f;
                }
                wav.samples[f] = sum / channels;
            }
            return wav;
        }
        // Chunks are padded to even length: size 5 advances 14 bytes.
        pos += 8 + size + (size & 1);
    }
    throw std::runtime_error("no sound data in " + path);
}

void WavFile::write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 is "WAVE" (4), the format chunk (24) and the data header (8).
    put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, bytes, 4);
    for (float s : samples) {
        // Clamping first keeps louder samples from wrapping round: 1.5 becomes 32767.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}
