/*
 * Checks the timing rules of RecordingSound with a virtual clock, so no test has to wait or needs
 * an audio device. A sound gets its length from setDuration or from an Ogg file, play returns a
 * channel, and the channel's position follows the clock. End callbacks run only from update, which
 * is why the fixture's advance moves the clock first and then updates.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "TestOgg.h"
#include "engine/runtime/OggInfo.h"
#include "engine/runtime/RecordingSound.h"
#include "engine/runtime/VirtualClock.h"

using engine::SoundKind;

namespace {
struct RecordingSoundTest : testing::Test {
    engine::VirtualClock clock;
    // Declared after clock because it is built from it; members are created in this order and
    // destroyed in reverse.
    engine::RecordingSound sound{clock};
    engine::Lifetime owner;

    void advance(double ms) {
        clock.setNow(clock.nowMs() + ms);
        sound.update();
    }
};
}  // namespace

TEST_F(RecordingSoundTest, ACueEndsOnceAfterItsLengthAndReportsFromUpdateOnly) {
    sound.setDuration("CountDown", 3000);
    // Starting at 1000 of 3000 leaves 2000 ms to play: after 500 + 1499 the cue still has 1 ms
    // left.
    auto channel = sound.play("CountDown", 1000);
    int ends = 0;
    channel->onEnd({owner.token(), [&] { ++ends; }});
    advance(500);
    EXPECT_DOUBLE_EQ(channel->position(), 1500);
    advance(1499);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(channel->playing());
    clock.setNow(clock.nowMs() + 10);
    EXPECT_EQ(ends, 0) << "an end is reported by update(), never from the clock alone";
    sound.update();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
    // The clock is 9 ms past the end by now, but the position stops at the length.
    EXPECT_DOUBLE_EQ(channel->position(), 3000);
    advance(5000);
    EXPECT_EQ(ends, 1);
}

TEST_F(RecordingSoundTest, RepetitionsStartAgainAtTheStartPosition) {
    sound.setDuration("Counter", 200);
    auto channel = sound.play("Counter", 50, 3, 0.4);
    advance(160);
    // Each repetition runs from 50 to 200, so 160 ms is one full round of 150 plus 10 ms, at
    // position 50 + 10. The last round ends at 450 ms, one after 160 + 289.
    EXPECT_DOUBLE_EQ(channel->position(), 60);
    advance(289);
    EXPECT_TRUE(channel->playing());
    advance(1);
    EXPECT_FALSE(channel->playing()) << "three repetitions of 150 ms";
    ASSERT_EQ(sound.plays().size(), 1u);
    EXPECT_EQ(sound.plays()[0].repetitions, 3);
    EXPECT_DOUBLE_EQ(sound.plays()[0].volume, 0.4);
}

TEST_F(RecordingSoundTest, StoppedOrOrphanedChannelsNeverCallBack) {
    sound.setDuration("GameOver", 100);
    int ends = 0;
    auto stopped = sound.play("GameOver");
    stopped->onEnd({owner.token(), [&] { ++ends; }});
    advance(40);
    stopped->stop();
    EXPECT_DOUBLE_EQ(stopped->position(), 40);
    {
        // Hides the fixture's owner and ends with the block, before the sound does, so its
        // callback must be dropped.
        engine::Lifetime owner;
        sound.play("GameOver")->onEnd({owner.token(), [&] { ++ends; }});
    }
    advance(200);
    EXPECT_EQ(ends, 0);
    // Only the explicit stop is listed; the second channel simply ran out.
    EXPECT_EQ(sound.stops(), std::vector<std::string>{"GameOver"});
}

TEST_F(RecordingSoundTest, NewMusicStopsTheOldAndCuesMix) {
    sound.setDuration("MenuLoop", 10000, SoundKind::Music);
    sound.setDuration("GamePlayLoop", 10000, SoundKind::Music);
    sound.setDuration("Click", 100);
    auto menu = sound.play("MenuLoop", 0, 500, 0.4);
    auto click = sound.play("Click");
    auto game = sound.play("GamePlayLoop", 0, 500, 0.4);
    EXPECT_FALSE(menu->playing());
    EXPECT_TRUE(click->playing());
    EXPECT_TRUE(game->playing());
    EXPECT_EQ(sound.playingCount(), 2u);
}

TEST_F(RecordingSoundTest, CallbacksMayStartTheNextSound) {
    sound.setDuration("a", 100);
    std::shared_ptr<engine::SoundChannel> next;
    // The callback calls play while update is still delivering ends, so update must cope with a
    // new channel appearing meanwhile.
    sound.play("a")->onEnd({owner.token(), [&] { next = sound.play("a"); }});
    advance(100);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    advance(100);
    EXPECT_FALSE(next->playing());
}

TEST_F(RecordingSoundTest, DurationsComeFromTheOggFiles) {
    TempFolder folder;
    std::string file = TestOgg::make(folder.path(), "tone", 750);
    auto duration = engine::OggInfo::durationMs(file);
    ASSERT_TRUE(duration);
    EXPECT_NEAR(*duration, 750, 0.1);
    EXPECT_TRUE(sound.add("tone", file, SoundKind::Cue));
    EXPECT_FALSE(sound.add("missing", folder.path() + "/none.ogg", SoundKind::Cue));
    // Begins with the four letters that open a real Ogg page, so looking at those alone would not
    // expose it.
    TempFolder::write(folder.path() + "/fake.ogg", "OggS not really");
    EXPECT_FALSE(engine::OggInfo::durationMs(folder.path() + "/fake.ogg"));
    auto tone = sound.play("tone");
    auto missing = sound.play("missing");
    advance(0);
    EXPECT_FALSE(missing->playing()) << "a sound that cannot play lasts no time";
    advance(749);
    EXPECT_TRUE(tone->playing());
    advance(1);
    EXPECT_FALSE(tone->playing());
}

TEST_F(RecordingSoundTest, MusicRepeatsFromItsBeginning) {
    sound.setDuration("GameOverLoop", 1000, SoundKind::Music);
    // Unlike a cue, music goes back to 0: the first round lasts 600 ms and the second 1000, so it
    // ends at 1600 ms and stands at 100 after 700.
    auto music = sound.play("GameOverLoop", 400, 2);
    advance(700);
    EXPECT_DOUBLE_EQ(music->position(), 100) << "the second play starts at 0";
    advance(899);
    EXPECT_TRUE(music->playing());
    advance(1);
    EXPECT_FALSE(music->playing());
}
