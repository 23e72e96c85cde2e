/*
 * Decodes a sound file whole and serves any span of its samples, with silence outside them.
 */
#include "engine/backends/pulse/DecodedSound.h"

#include <algorithm>

#include "engine/backends/pulse/OggDecoder.h"

namespace engine {

std::shared_ptr<DecodedSound> DecodedSound::decode(const std::string& file) {
    auto decoder = OggDecoder::open(file);
    if (!decoder) return nullptr;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder->frames()));
    int got = decoder->read(samples.data(), static_cast<int>(samples.size()));
    // The decoder may deliver fewer samples than it announced; trimming makes frames() tell the
    // length really decoded.
    samples.resize(static_cast<std::size_t>(got));
    return std::make_shared<DecodedSound>(std::move(samples));
}

void DecodedSound::read(long long frame, int count, std::int16_t* out) {
    for (int i = 0; i < count; ++i) {
        long long at = frame + i;
        out[i] = at >= 0 && at < frames() ? samples_[static_cast<std::size_t>(at)] : 0;
    }
}

}  // namespace engine
