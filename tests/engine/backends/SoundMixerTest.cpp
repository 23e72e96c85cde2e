// The desktop mixer's timeline, with sources of known samples: where each voice sounds, what a
// stop removes, and that a stretch mixed again (as when the queued tail is rewritten) is the
// same as mixed the first time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/pulse/PulseStream.h"
#include "engine/backends/pulse/SoundMixer.h"

using engine::PulseStream;
using engine::SoundMixer;
using engine::SoundSource;
using Samples = std::vector<std::int16_t>;

namespace {

// Plays back a fixed list, one sample per frame, so that each expected output can be worked out by
// hand.
class FixedSource final : public SoundSource {
public:
    explicit FixedSource(Samples samples) : samples_(std::move(samples)) {}
    long long frames() const override { return static_cast<long long>(samples_.size()); }
    void read(long long frame, int count, std::int16_t* out) override {
        for (int i = 0; i < count; ++i) {
            long long at = frame + i;
            // Frames before 0 or past the end read as silence: with samples {1, 2}, reading 3
            // frames from frame 1 gives 2, 0, 0.
            out[i] = at >= 0 && at < frames() ? samples_[static_cast<std::size_t>(at)] : 0;
        }
    }

private:
    Samples samples_;
};

std::shared_ptr<SoundSource> source(Samples samples) {
    return std::make_shared<FixedSource>(std::move(samples));
}

Samples mixed(SoundMixer& mixer, long long frame, int count) {
    Samples out(static_cast<std::size_t>(count));
    mixer.mix(frame, count, out.data());
    return out;
}

}  // namespace

TEST(SoundMixerTest, EachVoiceSoundsWhereTheTimelinePutsIt) {
    struct Case {
        const char* name;
        Samples source;
        // startFrame counts on the mixer's timeline, the other two within the source: the first
        // repetition begins at fromFrame, each later one at repeatFrom. With the ramp, from 2 and
        // repeatFrom 0 play 3, 4 and then 1, 2, 3, 4.
        long long startFrame, fromFrame, repeatFrom;
        int repetitions;
        float volume;
        // A timeline frame too, and the first silent one: a stop at 2 leaves frames 0 and 1
        // sounding.
        long long stopAt;  // -1: never stopped
        Samples expected;  // frames 0 to 9
    };
    const Samples ramp{1, 2, 3, 4};
    const Case cases[] = {
        {"a cue from its start", ramp, 2, 0, 0, 1, 1, -1, {0, 0, 1, 2, 3, 4, 0, 0, 0, 0}},
        {"a cue from a position, twice: each time from there",
         ramp,
         0,
         1,
         1,
         2,
         1,
         -1,
         {2, 3, 4, 2, 3, 4, 0, 0, 0, 0}},
        {"music from a position, twice: the second time from its start",
         ramp,
         1,
         2,
         0,
         2,
         1,
         -1,
         {0, 3, 4, 1, 2, 3, 4, 0, 0, 0}},
        {"stopped on its third frame", ramp, 0, 0, 0, 3, 1, 2, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"stopped before it starts", ramp, 5, 0, 0, 1, 1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"at half volume", {100, -200}, 0, 0, 0, 1, 0.5f, -1, {50, -100, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"started past its end", ramp, 0, 9, 9, 3, 1, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SoundMixer mixer;
        int id = mixer.add(
            {source(c.source), c.startFrame, c.fromFrame, c.repeatFrom, c.repetitions, c.volume});
        // The stop comes before any mixing, so it must hold for frames not yet mixed. A stop at 3
        // for a voice due at 5 silences it entirely.
        if (c.stopAt >= 0) mixer.stop(id, c.stopAt);
        EXPECT_EQ(mixed(mixer, 0, 10), c.expected) << c.name;
    }
}

TEST(SoundMixerTest, VoicesAddUpAndClipAtTheLimits) {
    SoundMixer mixer;
    mixer.add({source({30000, -30000, 1000}), 0, 0, 0, 1, 1});
    mixer.add({source({30000, -30000, -3000}), 0, 0, 0, 1, 1});
    // The sums 60000 and -60000 don't fit in 16 bits and are held at the limits instead of
    // wrapping round; 1000 - 3000 fits and stays exact.
    EXPECT_EQ(mixed(mixer, 0, 3), (Samples{32767, -32768, -2000}));
}

TEST(SoundMixerTest, AStretchMixedAgainIsTheSameAsTheFirstTime) {
    SoundMixer mixer;
    // Lasts 4 + 3 * 5 = 19 frames, 3 to 21, as only the first repetition skips a sample. The other
    // voice lasts 5 * 3 = 15 frames, 0 to 14, so 24 frames take in both ends.
    mixer.add({source({1, 2, 3, 4, 5}), 3, 1, 0, 4, 1});
    mixer.add({source({10, 20, 30}), 0, 0, 0, 5, 1});
    Samples whole = mixed(mixer, 0, 24);
    // In pieces that cut through repetitions, and a tail mixed a second time.
    Samples pieces = mixed(mixer, 0, 7);
    for (long long frame : {7, 11, 18}) {
        // The pieces must join without gap or overlap: 7 + 4 + 7 + 6 = 24 frames, cut at 7, 11 and
        // 18.
        int count = frame == 18 ? 6 : frame == 7 ? 4 : 7;
        Samples piece = mixed(mixer, frame, count);
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(pieces, whole);
    // Goes back to frame 13, inside a repetition of both voices, after the mixer has already
    // reached 24. A position kept from one mix to the next would show up here.
    Samples tail = mixed(mixer, 13, 11);
    EXPECT_EQ(tail, Samples(whole.begin() + 13, whole.end()));
}

TEST(SoundMixerTest, VoicesAreForgottenOnceSilentAndTheEndFollowsTheLastOne) {
    SoundMixer mixer;
    EXPECT_EQ(mixer.endFrame(), 0);
    int cue = mixer.add({source({1, 2, 3}), 10, 0, 0, 2, 1});  // frames 10 to 15
    mixer.add({source({1, 2, 3, 4}), 4, 0, 0, 1, 1});          // frames 4 to 7
    // The end is the frame after the last sound: 10 + 2 * 3 = 16.
    EXPECT_EQ(mixer.endFrame(), 16);
    // The second voice ends at 8 and goes; the cue hasn't started yet and must stay.
    mixer.forgetBefore(8);
    EXPECT_EQ(mixer.voices(), 1u);
    // Cuts the cue in its first repetition, which also pulls the end back from 16 to 12.
    mixer.stop(cue, 12);
    EXPECT_EQ(mixer.endFrame(), 12);
    EXPECT_EQ(mixed(mixer, 10, 4), (Samples{1, 2, 0, 0}));
    mixer.forgetBefore(12);
    EXPECT_EQ(mixer.voices(), 0u);
}

TEST(SoundMixerTest, ASoundStartsJustAfterWhatIsHeardAndNeverPastWhatWasWritten) {
    struct Case {
        const char* name;
        std::optional<long long> heard;
        long long written;
        long long expected;
    };
    const Case cases[] = {
        {"the server has not said what it plays yet", std::nullopt, 6615, 6615},
        {"the queue holds more than the margin", 1000, 7615, 1529},
        {"the queue is almost played out", 7400, 7615, 7615},
    };
    for (const auto& c : cases) {
        // 529 is the margin in frames. The start is heard plus margin, but at most written: 1000 +
        // 529 = 1529, while 7400 + 529 = 7929 is held at 7615. With nothing heard, it is written
        // itself.
        EXPECT_EQ(PulseStream::startFrame(c.heard, c.written, 529), c.expected) << c.name;
    }
}
