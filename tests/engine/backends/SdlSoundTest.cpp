// SDL_mixer on SDL's dummy audio driver: real decoding and timing, no sound card needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "TestOgg.h"
#include "engine/backends/sdl/SdlSound.h"

using engine::SdlSound;
using engine::SoundKind;

namespace {

// Each test makes its SdlSound as a local, so it is destroyed before the callbacks' owner and
// before the folder that holds its files.
struct SdlSoundTest : testing::Test {
    TempFolder folder;
    engine::Lifetime owner;

    // Runs frames until `done` or a generous deadline (a stuck sound fails instead of hanging).
    template <class Done>
    static bool runFramesUntil(SdlSound& sound, Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            sound.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Waits `ms` on SDL's clock, which the positions read: it counts whole milliseconds, rounded
    // up or down by where in its second the moment falls, so 100 ms slept can read as 99.
    static void waitOnSdlClock(Uint64 ms) {
        const Uint64 until = SDL_GetTicks64() + ms;
        while (SDL_GetTicks64() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

}  // namespace

TEST_F(SdlSoundTest, ACueEndsOnTheMainThreadAfterPlaying) {
    // SDL picks its audio driver when audio is initialised, so the variable is set before the
    // SdlSound is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound;
    ASSERT_TRUE(sound.hasMixer());
    ASSERT_TRUE(sound.add("Right", TestOgg::make(folder.path(), "right", 300), SoundKind::Cue));
    EXPECT_NEAR(sound.durationMs("Right"), 300, 1);
    auto mainThread = std::this_thread::get_id();
    int ends = 0;
    // Started at 100 of 300 ms, the cue has about 200 ms left to play.
    auto channel = sound.play("Right", 100);
    channel->onEnd({owner.token(), [&] {
                        EXPECT_EQ(std::this_thread::get_id(), mainThread);
                        ++ends;
                    }});
    EXPECT_GE(channel->position(), 100);
    ASSERT_TRUE(runFramesUntil(sound, [&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
    // After its end a channel reports exactly the sound's length, not the clock's reading at the
    // moment the end was noticed.
    EXPECT_DOUBLE_EQ(channel->position(), 300);
}

TEST_F(SdlSoundTest, AStoppedCueKeepsItsPositionAndNeverCallsBack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound;
    sound.add("CountDown", TestOgg::make(folder.path(), "countdown", 2000), SoundKind::Cue);
    sound.add("Click", TestOgg::make(folder.path(), "click", 50), SoundKind::Cue);
    int ends = 0;
    auto countdown = sound.play("CountDown", 500);
    countdown->onEnd({owner.token(), [&] { ++ends; }});
    waitOnSdlClock(100);
    countdown->stop();
    double stoppedAt = countdown->position();
    // Started at 500 and left for 100 ms on the clock that positions are read from, so 600 is an
    // exact lower bound and needs no tolerance.
    EXPECT_GE(stoppedAt, 600);
    EXPECT_LT(stoppedAt, 2000);
    // Mixer channels are freed and reused while the clicks come and go; each end is its own.
    int clicks = 0, played = 0;
    ASSERT_TRUE(runFramesUntil(sound, [&] {
        // The condition doubles as the driver: each time it is asked it starts one more click, up
        // to 60. At 5 ms a frame and 50 ms a click, about ten overlap, which keeps channels
        // changing hands.
        if (played < 60) {
            ++played;
            sound.play("Click")->onEnd({owner.token(), [&] { ++clicks; }});
        }
        return clicks == 60;
    }));
    // A click that took over the stopped cue's mixer channel must not report its own end to the
    // cue's callback.
    EXPECT_EQ(ends, 0);
    EXPECT_DOUBLE_EQ(countdown->position(), stoppedAt);
}

TEST_F(SdlSoundTest, MusicStreamsRepeatsAndIsReplacedByNewMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound;
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 150), SoundKind::Music);
    sound.add("GamePlayLoop", TestOgg::make(folder.path(), "game", 150), SoundKind::Music);
    int menuEnds = 0, gameEnds = 0;
    // 500 repetitions of 150 ms last 75 s, so the menu music cannot reach its own end during the
    // test; a count in menuEnds could come only from its being replaced.
    auto menu = sound.play("MenuLoop", 0, 500, 0.4);
    menu->onEnd({owner.token(), [&] { ++menuEnds; }});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto game = sound.play("GamePlayLoop", 0, 2, 0.4);
    game->onEnd({owner.token(), [&] { ++gameEnds; }});
    EXPECT_FALSE(menu->playing());
    ASSERT_TRUE(runFramesUntil(sound, [&] { return gameEnds > 0; }));
    EXPECT_EQ(menuEnds, 0);
    EXPECT_EQ(gameEnds, 1);
}

TEST_F(SdlSoundTest, TheDeviceRunsOnlyWhileASoundPlaysAndCuesDecodeOnFirstPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound;
    sound.add("Click", TestOgg::make(folder.path(), "click", 80), SoundKind::Cue);
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 100), SoundKind::Music);
    EXPECT_FALSE(sound.deviceRunning());
    EXPECT_FALSE(sound.decoded("Click"));
    // The length is known while the cue is still undecoded, as the check before it shows.
    EXPECT_NEAR(sound.durationMs("Click"), 80, 1);

    int ends = 0;
    sound.play("Click")->onEnd({owner.token(), [&] { ++ends; }});
    EXPECT_TRUE(sound.decoded("Click"));
    EXPECT_TRUE(sound.deviceRunning());
    ASSERT_TRUE(runFramesUntil(sound, [&] { return ends == 1; }));
    // No further update() runs after the one that delivered the end, so that same call has to stop
    // the device too.
    EXPECT_FALSE(sound.deviceRunning());

    auto music = sound.play("MenuLoop", 0, 100);
    sound.update();
    EXPECT_TRUE(sound.deviceRunning());
    music->stop();
    // After stop() a single update() is enough to halt the device.
    sound.update();
    EXPECT_FALSE(sound.deviceRunning());
}

TEST_F(SdlSoundTest, TheDeviceClosesAfterASpellOfSilenceAndOpensAgainForTheNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(50);
    sound.add("Click", TestOgg::make(folder.path(), "click", 60), SoundKind::Cue);
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 100), SoundKind::Music);
    // The spell of silence, 50 ms here, counts from the start: the device closes although nothing
    // has been played yet.
    ASSERT_TRUE(runFramesUntil(sound, [&] { return !sound.deviceOpen(); }));
    int ends = 0;
    // Covers a cue, music, and the same cue again after the device has been closed twice since its
    // first play.
    for (const char* id : {"Click", "MenuLoop", "Click"}) {
        sound.play(id)->onEnd({owner.token(), [&] { ++ends; }});
        EXPECT_TRUE(sound.deviceRunning()) << id;
        // Waiting for the device to close also waits for the sound's end, because the device stays
        // open while something plays.
        ASSERT_TRUE(runFramesUntil(sound, [&] { return !sound.deviceOpen(); })) << id;
    }
    // Each sound played through the mixer to its end, on a device opened again for it.
    EXPECT_EQ(ends, 3);
    auto music = sound.play("MenuLoop", 0, 100);
    EXPECT_TRUE(sound.deviceRunning());
    // Well past the 50 ms spell and past the music's first 100 ms repetition. No update() runs
    // meanwhile, so the one below is the call that would close the device if music did not count
    // as sound.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    sound.update();
    EXPECT_TRUE(sound.deviceOpen()) << "the device stays open while music plays";
    EXPECT_TRUE(music->playing());
}

TEST_F(SdlSoundTest, NoUsableDeviceOrFileMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSound sound;
    EXPECT_TRUE(sound.hasMixer());
    // SDL knows no driver of the name set above, so the sound falls back on the dummy one and
    // keeps a working mixer.
    EXPECT_EQ(sound.driver(), "dummy");
    EXPECT_FALSE(sound.add("Broken", folder.path() + "/missing.ogg", SoundKind::Cue));
    int ends = 0;
    sound.play("Broken")->onEnd({owner.token(), [&] { ++ends; }});
    sound.play("NeverAdded")->onEnd({owner.token(), [&] { ++ends; }});
    // One update() delivers both ends, for the file that could not be read and for the name that
    // was not added.
    sound.update();
    EXPECT_EQ(ends, 2) << "sounds that cannot play end at once, so nobody waits for them";
}
