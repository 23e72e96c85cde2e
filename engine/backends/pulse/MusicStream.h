// Music decoded as it plays: the mixer reads ahead of what is heard and, when a sound starts or
// stops, reads the last fraction of a second again. The stream keeps the frames decoded last (a
// little more than the mixer ever reads again) and decodes the rest on demand, seeking the file
// where a read does not follow on.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/pulse/OggDecoder.h"
#include "engine/backends/pulse/SoundSource.h"

namespace engine {

class MusicStream final : public SoundSource {
public:
    static constexpr int kBlockFrames = 4096;
    static constexpr std::size_t kKeptBlocks = 12;  // 1.1 s at 44.1 kHz

    // Null, with a message on stderr, when the file cannot be decoded.
    static std::shared_ptr<MusicStream> open(const std::string& file);
    explicit MusicStream(std::unique_ptr<OggDecoder> decoder) : decoder_(std::move(decoder)) {}

    long long frames() const override { return decoder_->frames(); }
    void read(long long frame, int count, std::int16_t* out) override;
    // How often the file was sought: a read that is neither kept nor next.
    int seeks() const { return seeks_; }

private:
    struct Block {
        long long start;
        std::vector<std::int16_t> samples;
    };
    const Block* blockHolding(long long frame);

    std::unique_ptr<OggDecoder> decoder_;
    std::deque<Block> blocks_;
    int seeks_ = 0;
};

}  // namespace engine
