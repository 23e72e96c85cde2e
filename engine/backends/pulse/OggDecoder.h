// Decodes an Ogg Vorbis file into the mixer's format: mono 16-bit samples at the mixer's rate.
// Channels are averaged and another rate is converted by linear interpolation (the game's own
// sounds are made mono at the mixer's rate, so that path only serves other files).
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OggDecoder {
public:
    static constexpr int kRate = 44100;

    // Null, with a message on stderr, when the file is not a readable Ogg Vorbis file.
    static std::unique_ptr<OggDecoder> open(const std::string& file);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // Length in frames at the mixer's rate.
    long long frames() const { return frames_; }
    // The frame the next read() starts at.
    long long position() const { return position_; }
    // Decodes up to `count` frames into `out`; fewer only at the end of the file.
    int read(std::int16_t* out, int count);
    // Moves to `frame` (from 0 to frames()); false when the file cannot seek there.
    bool seek(long long frame);

private:
    OggDecoder() = default;
    // Appends decoded source frames, mixed down to mono, to pending_; false at the end.
    bool decodeMore();

    OggVorbis_File file_{};
    int sourceRate_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
    long long position_ = 0;
    // Source frames from pendingStart_ on, kept for the interpolation.
    std::vector<float> pending_;
    long long pendingStart_ = 0;
    bool atEnd_ = false;
};

}  // namespace engine
