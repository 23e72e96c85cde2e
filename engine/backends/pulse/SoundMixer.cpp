/*
 * Adds up the voices that fall on a stretch of the timeline. A voice has a fixed start and an end
 * frame that is not itself played, and its place in the source is worked out anew from the frame
 * asked for. mix() can therefore go back and produce the same frames again after add() or stop()
 * has changed what sounds there.
 */
#include "engine/backends/pulse/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// With 1000 source frames, fromFrame 400, repeatFrom 0 and 3 repetitions: 600 + 2 * 1000 = 2600.
long long SoundMixer::lengthOf(const Voice& voice) {
    long long frames = voice.source->frames();
    long long first = std::max(frames - voice.fromFrame, 0LL);
    long long later = std::max(frames - voice.repeatFrom, 0LL);
    return first + later * std::max(voice.repetitions - 1, 0);
}

int SoundMixer::add(Voice voice) {
    long long end = voice.startFrame + lengthOf(voice);
    playing_.push_back({++lastId_, std::move(voice), end});
    return lastId_;
}

void SoundMixer::stop(int id, long long frame) {
    for (auto& playing : playing_) {
        // The minimum means a stop can shorten a voice but not lengthen it.
        if (playing.id == id) playing.endFrame = std::min(playing.endFrame, frame);
    }
}

void SoundMixer::forgetBefore(long long frame) {
    std::erase_if(playing_, [frame](const Playing& playing) { return playing.endFrame <= frame; });
}

long long SoundMixer::endFrame() const {
    long long end = 0;
    for (const auto& playing : playing_) end = std::max(end, playing.endFrame);
    return end;
}

void SoundMixer::addInto(Playing& playing, long long frame, int count, float* sum) {
    const Voice& voice = playing.voice;
    long long from = std::max(frame, voice.startFrame);
    long long to = std::min(frame + count, playing.endFrame);
    long long frames = voice.source->frames();
    long long first = frames - voice.fromFrame;
    long long later = frames - voice.repeatFrom;
    while (from < to) {
        // Where `from` falls in the source, and how far that repetition goes on.
        long long t = from - voice.startFrame;
        long long at = voice.fromFrame + t, left = first - t;
        if (t >= first) {
            // In the example of lengthOf(), t = 1700 gives into = 100 and left = 900. later is
            // above 0 here: otherwise the voice would have ended at first.
            long long into = (t - first) % later;
            at = voice.repeatFrom + into;
            left = later - into;
        }
        int run = static_cast<int>(std::min(left, to - from));
        part_.resize(static_cast<std::size_t>(run));
        voice.source->read(at, run, part_.data());
        float* target = sum + (from - frame);
        for (int i = 0; i < run; ++i) target[i] += static_cast<float>(part_[i]) * voice.volume;
        from += run;
    }
}

void SoundMixer::mix(long long frame, int count, std::int16_t* out) {
    // Summed as floats and clamped once at the end, so 30000 + 10000 - 20000 stays 20000, while
    // 40000 alone is cut to 32767.
    sum_.assign(static_cast<std::size_t>(count), 0.0f);
    for (auto& playing : playing_) addInto(playing, frame, count, sum_.data());
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum_[i], -32768.0f, 32767.0f)));
    }
}

}  // namespace engine
