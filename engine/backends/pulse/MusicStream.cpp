/*
 * Serves decoded music from a short queue of blocks, going to the decoder only when a requested
 * frame is in none of them; read copies run by run across blocks and fills in silence where there
 * is no data.
 */
#include "engine/backends/pulse/MusicStream.h"

#include <algorithm>

namespace engine {

std::shared_ptr<MusicStream> MusicStream::open(const std::string& file) {
    auto decoder = OggDecoder::open(file);
    if (!decoder) return nullptr;
    return std::make_shared<MusicStream>(std::move(decoder));
}

const MusicStream::Block* MusicStream::blockHolding(long long frame) {
    for (const auto& block : blocks_) {
        if (frame >= block.start &&
            frame < block.start + static_cast<long long>(block.samples.size()))
            return &block;
    }
    // Blocks start at multiples of kBlockFrames, so playing straight on finds the decoder already
    // in place and needs no seek.
    long long start = frame - frame % kBlockFrames;
    if (decoder_->position() != start) {
        if (!decoder_->seek(start)) return nullptr;
        ++seeks_;
    }
    Block block{start, std::vector<std::int16_t>(kBlockFrames)};
    block.samples.resize(
        static_cast<std::size_t>(decoder_->read(block.samples.data(), kBlockFrames)));
    if (block.samples.empty()) return nullptr;
    blocks_.push_back(std::move(block));
    // Drops the block that was read longest ago; the pointer returned is good until later reads
    // push its block out.
    if (blocks_.size() > kKeptBlocks) blocks_.pop_front();
    return &blocks_.back();
}

void MusicStream::read(long long frame, int count, std::int16_t* out) {
    while (count > 0) {
        const Block* block = frame >= 0 && frame < frames() ? blockHolding(frame) : nullptr;
        if (!block) {
            *out++ = 0;
            ++frame;
            --count;
            continue;
        }
        long long end = block->start + static_cast<long long>(block->samples.size());
        int run = static_cast<int>(std::min<long long>(count, end - frame));
        std::copy_n(block->samples.begin() + (frame - block->start), run, out);
        out += run;
        frame += run;
        count -= run;
    }
}

}  // namespace engine
