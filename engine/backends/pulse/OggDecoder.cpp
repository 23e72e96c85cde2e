/*
 * Reads a Vorbis file forward as mono floats and resamples them to kRate while handing them out.
 * open() sets the length and rate that read() and seek() convert with; read() pulls source frames
 * through decodeMore() into pending_, and seek() empties that window. position_ counts output
 * frames and pendingStart_ counts source frames, so the two have to move together.
 */
#include "engine/backends/pulse/OggDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
constexpr int kDecodeFrames = 2048;

std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}
}  // namespace

std::unique_ptr<OggDecoder> OggDecoder::open(const std::string& file) {
    std::unique_ptr<OggDecoder> decoder(new OggDecoder);
    if (ov_fopen(file.c_str(), &decoder->file_) != 0) {
        std::fprintf(stderr, "sound: cannot decode %s: not an Ogg Vorbis file\n", file.c_str());
        return nullptr;
    }
    const vorbis_info* info = ov_info(&decoder->file_, -1);
    ogg_int64_t total = ov_pcm_total(&decoder->file_, -1);
    if (!info || info->rate <= 0 || info->channels <= 0 || total < 0) {
        std::fprintf(stderr, "sound: cannot decode %s: no length or rate\n", file.c_str());
        ov_clear(&decoder->file_);
        return nullptr;
    }
    decoder->sourceRate_ = static_cast<int>(info->rate);
    decoder->channels_ = info->channels;
    // Multiplying before dividing keeps precision: 96000 frames at 48000 Hz become 88200.
    decoder->frames_ = total * kRate / decoder->sourceRate_;
    return decoder;
}

OggDecoder::~OggDecoder() { ov_clear(&file_); }

bool OggDecoder::decodeMore() {
    if (atEnd_) return false;
    float** channels = nullptr;
    int section = 0;
    long got = ov_read_float(&file_, &channels, kDecodeFrames, &section);
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    for (long i = 0; i < got; ++i) {
        float sum = 0;
        for (int c = 0; c < channels_; ++c) sum += channels[c][i];
        pending_.push_back(sum / static_cast<float>(channels_));
    }
    return true;
}

int OggDecoder::read(std::int16_t* out, int count) {
    int made = 0;
    for (; made < count && position_ < frames_; ++made, ++position_) {
        // In a 22050 Hz file, position_ 3 gives 1.5: first is 1, and the output lies halfway
        // between source frames 1 and 2.
        double at = static_cast<double>(position_) * sourceRate_ / kRate;
        auto first = static_cast<long long>(at);
        // Two source frames around the position; past the last one the sound is silent.
        while (first + 1 - pendingStart_ >= static_cast<long long>(pending_.size()) &&
               decodeMore()) {
        }
        auto index = static_cast<std::size_t>(first - pendingStart_);
        float a = index < pending_.size() ? pending_[index] : 0.0f;
        float b = index + 1 < pending_.size() ? pending_[index + 1] : a;
        out[made] = toSample(a + (b - a) * static_cast<float>(at - static_cast<double>(first)));
        // Frames before the one in use are not needed again.
        if (index > kDecodeFrames) {
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(index));
            pendingStart_ = first;
        }
    }
    return made;
}

bool OggDecoder::seek(long long frame) {
    frame = std::clamp(frame, 0LL, frames_);
    // Rounds down as read() does, so the next index into pending_ starts at 0 and not below it.
    long long source = frame * sourceRate_ / kRate;
    if (ov_pcm_seek(&file_, source) != 0) return false;
    position_ = frame;
    pending_.clear();
    pendingStart_ = source;
    // Without this, a seek back from the end would decode nothing more.
    atEnd_ = false;
    return true;
}

}  // namespace engine
