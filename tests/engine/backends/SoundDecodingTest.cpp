// The desktop sound's decoding: whole cues, music read on as it plays and read back where the
// mixer rewrites, and files of another rate or channel count made to fit the mixer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestOgg.h"
#include "engine/backends/pulse/DecodedSound.h"
#include "engine/backends/pulse/MusicStream.h"
#include "engine/backends/pulse/OggDecoder.h"

using engine::DecodedSound;
using engine::MusicStream;
using engine::OggDecoder;
using Samples = std::vector<std::int16_t>;

namespace {

Samples readFrom(MusicStream& music, long long frame, int count) {
    Samples out(static_cast<std::size_t>(count));
    music.read(frame, count, out.data());
    return out;
}

Samples slice(DecodedSound& sound, long long frame, int count) {
    Samples out(static_cast<std::size_t>(count));
    sound.read(frame, count, out.data());
    return out;
}

// Vorbis decodes the same frames after a seek as in one pass, to within rounding.
void expectClose(const Samples& got, const Samples& expected, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    int worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
        worst = std::max(worst, std::abs(got[i] - expected[i]));
    EXPECT_LE(worst, 2) << what;
}

}  // namespace

TEST(SoundDecodingTest, MusicReadOnAndBackGivesTheFramesOfAWholeDecode) {
    TempFolder folder;
    std::string file = TestOgg::make(folder.path(), "music", 3000);
    auto whole = DecodedSound::decode(file);
    auto music = MusicStream::open(file);
    ASSERT_TRUE(whole && music);
    EXPECT_EQ(music->frames(), whole->frames());
    EXPECT_NEAR(static_cast<double>(whole->frames()), 3 * 44100.0, 2);

    Samples forward;
    for (long long frame = 0; frame < 88200; frame += 2205) {
        Samples part = readFrom(*music, frame, 2205);
        forward.insert(forward.end(), part.begin(), part.end());
    }
    EXPECT_EQ(forward, slice(*whole, 0, 88200));
    EXPECT_EQ(music->seeks(), 0) << "reading on decodes on";

    // A rewrite reads the last fifth of a second again: kept, not decoded again.
    EXPECT_EQ(readFrom(*music, 88200 - 8820, 8820), slice(*whole, 88200 - 8820, 8820));
    EXPECT_EQ(music->seeks(), 0);

    // The start again (a loop), then a jump: the file is sought.
    expectClose(readFrom(*music, 0, 5000), slice(*whole, 0, 5000), "from the start");
    expectClose(readFrom(*music, 100000, 4000), slice(*whole, 100000, 4000), "after a jump");
    EXPECT_GE(music->seeks(), 1);
    // Past the end, silence.
    EXPECT_EQ(readFrom(*music, whole->frames(), 3), (Samples{0, 0, 0}));
}

TEST(SoundDecodingTest, AnotherRateAndTwoChannelsComeOutMonoAtTheMixersRate) {
    TempFolder folder;
    std::string wav = folder.path() + "/stereo.wav", ogg = folder.path() + "/stereo.ogg";
    std::string make = "sox -n -r 22050 -c 2 -b 16 -e signed-integer '" + wav +
                       "' synth 0.5 sine 440 vol 0.5 && oggenc -Q -o '" + ogg + "' '" + wav + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << "sox and oggenc are needed";
    auto decoder = OggDecoder::open(ogg);
    ASSERT_TRUE(decoder);
    EXPECT_NEAR(static_cast<double>(decoder->frames()), 22050, 2);
    Samples samples(static_cast<std::size_t>(decoder->frames()));
    ASSERT_EQ(decoder->read(samples.data(), static_cast<int>(samples.size())),
              static_cast<int>(samples.size()));
    // Still a 440 Hz tone at the new rate: about 440 sign changes in half a second.
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        changes += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(changes, 440, 6);
    EXPECT_EQ(decoder->read(samples.data(), 10), 0) << "nothing after the end";
}

TEST(SoundDecodingTest, AFileThatIsNotOggVorbisGivesNoSound) {
    TempFolder folder;
    std::string file = folder.path() + "/not.ogg";
    TempFolder::write(file, "OggS but not really");
    EXPECT_FALSE(OggDecoder::open(file));
    EXPECT_FALSE(DecodedSound::decode(file));
    EXPECT_FALSE(MusicStream::open(folder.path() + "/missing.ogg"));
}
