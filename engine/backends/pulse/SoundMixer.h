// Mixes voices on one timeline of frames. What a stretch of the timeline holds depends only on the
// voices (where each starts, where it was stopped), not on what was mixed before: so when a sound
// starts or stops, the stretch already handed to the sound server can be mixed again and rewritten.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/pulse/SoundSource.h"

namespace engine {

class SoundMixer {
public:
    struct Voice {
        std::shared_ptr<SoundSource> source;
        long long startFrame;  // on the timeline
        long long fromFrame;   // into the source, for the first repetition
        long long repeatFrom;  // into the source, for every later one
        int repetitions;
        float volume;
    };

    // Adds a voice; the number names it for stop().
    int add(Voice voice);
    // Silences a voice from `frame` on the timeline (it keeps what it played before).
    void stop(int id, long long frame);
    // Writes frames [frame, frame + count) of the timeline into `out`.
    void mix(long long frame, int count, std::int16_t* out);
    // Drops the voices that are silent from `frame` on.
    void forgetBefore(long long frame);
    // The frame after which every voice is silent (0 with none).
    long long endFrame() const;
    std::size_t voices() const { return playing_.size(); }

private:
    struct Playing {
        int id;
        Voice voice;
        long long endFrame;
    };
    static long long lengthOf(const Voice& voice);
    // Adds `count` frames of `playing` from timeline `frame` into `sum`.
    void addInto(Playing& playing, long long frame, int count, float* sum);

    std::vector<Playing> playing_;
    std::vector<float> sum_;
    std::vector<std::int16_t> part_;
    int lastId_ = 0;
};

}  // namespace engine
