// The desktop sound on a real PulseAudio server with a null sink: what the server sees of the
// stream (corked while nothing plays, gone after the spell of silence), what its monitor hears,
// and the same positions and ends as the SDL sound. Without a server, the SDL sound is chosen.
#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "PulseServer.h"
#include "TempFolder.h"
#include "TestOgg.h"
#include "engine/backends/pulse/DesktopSound.h"
#include "engine/backends/pulse/PulseSound.h"
#include "engine/backends/pulse/PulseStream.h"
#include "engine/backends/sdl/SdlSound.h"

using engine::PulseSound;
using engine::SoundKind;

namespace {

// Samples are mono, so one sample is one frame and frame counts turn straight into time: kRate /
// 10 is 4410 frames, or 100 ms.
constexpr int kRate = 44100;

// Records the null sink's monitor on a thread; counts every frame it delivers and notes the
// frame numbers where the sound is loud.
class Monitor {
public:
    // If the connection fails, source_ stays null and no thread starts: frames() then stays 0 and
    // loudFrom() gives -1, so tests fail on their deadlines instead of crashing.
    Monitor() {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        // The last field is the fragment size in bytes: 64 samples of 2 bytes, about 1.5 ms of
        // sound. Small fragments keep frames() close to the present, which the latency checks
        // need; large ones would make it jump in coarse steps.
        const pa_buffer_attr attr{static_cast<std::uint32_t>(-1), 0, 0, 0, kBlock * 2};
        int error = 0;
        source_ = pa_simple_new(nullptr, "test", PA_STREAM_RECORD, "null.monitor", "monitor", &spec,
                                nullptr, &attr, &error);
        EXPECT_TRUE(source_) << pa_strerror(error);
        // Started in the constructor's body, when stop_, frames_, mutex_ and loud_ already exist
        // although they are declared after thread_. source_ is set before the thread starts and
        // not changed afterwards, so run() reads it without the lock.
        if (source_) thread_ = std::thread([this] { run(); });
    }
    // The order matters: run() may be inside pa_simple_read, so the connection is freed after the
    // thread has seen stop_ and been joined.
    ~Monitor() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (source_) pa_simple_free(source_);
    }
    // Serves the tests as a clock: a value taken just before an action marks where in the
    // recording to look for its effect.
    long long frames() const { return frames_; }
    // The first loud frame from `frame` on, or -1.
    long long loudFrom(long long frame) {
        std::lock_guard lock(mutex_);
        // loud_ is in ascending order because run() appends frames as they arrive, so the first
        // match is the earliest.
        for (long long loud : loud_) {
            if (loud >= frame) return loud;
        }
        return -1;
    }
    // Whether any frame of [from, to) was loud.
    bool loudBetween(long long from, long long to) {
        // The earliest loud frame from `from` on decides alone. With loud frames at 500 and 900,
        // [100, 400) gives false, because 500 is already past the range.
        long long loud = loudFrom(from);
        return loud >= 0 && loud < to;
    }

private:
    static constexpr int kBlock = 64;
    void run() {
        std::int16_t block[kBlock];
        int error = 0;
        // The read blocks until a whole block has arrived. A read error ends the loop too, and
        // frames_ then stands still.
        while (!stop_ && pa_simple_read(source_, block, sizeof block, &error) >= 0) {
            std::lock_guard lock(mutex_);
            for (int i = 0; i < kBlock; ++i) {
                // The threshold is under a twentieth of full scale, while loudCue makes a square
                // wave at half of it. frames_ still holds the count before this block, so frames_
                // + i is the sample's number in the whole recording.
                if (std::abs(block[i]) > 1500) loud_.push_back(frames_ + i);
            }
            // Advanced after the block's loud frames are stored: whoever reads N from frames()
            // finds every loud frame below N in loud_.
            frames_ += kBlock;
        }
    }

    pa_simple* source_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> frames_{0};
    std::mutex mutex_;
    std::vector<long long> loud_;
};

// The members outlive the locals of a test's body, so a PulseSound made there is destroyed before
// the callbacks' owner, the folder with its files and the server it is connected to.
struct PulseSoundTest : testing::Test {
    PulseServer server;
    TempFolder folder;
    engine::Lifetime owner;

    // Calls update() about every 5 ms until `done` holds, for at most 10 s. The condition is asked
    // once more after the loop, so one that came true in the last round still counts, and false
    // means the time ran out.
    template <class Done>
    static bool runFramesUntil(PulseSound& sound, Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            sound.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Inherits the 10 s limit of runFramesUntil, so a longer `ms` would be cut short without
    // notice.
    static void runFramesFor(PulseSound& sound, int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        runFramesUntil(sound, [&] { return std::chrono::steady_clock::now() >= until; });
    }
    // A square wave stays at its full height, so it crosses the monitor's threshold from its first
    // frames. The length goes to sox in seconds: 100 ms becomes 0.100000, where an integer
    // division would give 0.
    std::string loudCue(const std::string& name, int ms) {
        std::string wav = folder.path() + "/" + name + ".wav";
        std::string ogg = folder.path() + "/" + name + ".ogg";
        std::string make = "sox -n -r 44100 -c 1 -b 16 -e signed-integer '" + wav + "' synth " +
                           std::to_string(ms / 1000.0) + " square 880 vol 0.5 && oggenc -Q -o '" +
                           ogg + "' '" + wav + "'";
        EXPECT_EQ(std::system(make.c_str()), 0) << "sox and oggenc are needed";
        return ogg;
    }
};

}  // namespace

TEST_F(PulseSoundTest, TheStreamIsCorkedWhileNothingPlaysAndClosedAfterASpellOfSilence) {
    PulseSound sound("test", 400);
    ASSERT_TRUE(sound.connected());
    sound.add("Click", TestOgg::make(folder.path(), "click", 80), SoundKind::Cue);
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 300), SoundKind::Music);
    using Corked = std::vector<bool>;
    // Equality with {true} asks for exactly one stream, and that one corked; a second stream would
    // fail as well as a running one.
    ASSERT_TRUE(runFramesUntil(sound, [] { return PulseServer::corkedStreams() == Corked{true}; }))
        << "open and corked before any sound";
    EXPECT_FALSE(sound.decoded("Click"));

    int ends = 0;
    sound.play("Click")->onEnd({owner.token(), [&] { ++ends; }});
    EXPECT_TRUE(sound.decoded("Click"));
    EXPECT_TRUE(sound.streamRunning());
    // No frame has run since play(), so the stream has to be uncorked by the time play() returns.
    EXPECT_EQ(PulseServer::corkedStreams(), Corked{false});
    ASSERT_TRUE(runFramesUntil(sound, [&] { return ends == 1; }));
    // The corked state lasts for the spell of silence, 400 ms here, so polling every 5 ms sees it
    // before the stream is gone.
    ASSERT_TRUE(runFramesUntil(sound, [] { return PulseServer::corkedStreams() == Corked{true}; }));
    ASSERT_TRUE(runFramesUntil(sound, [] { return PulseServer::corkedStreams().empty(); }))
        << "closed after the spell of silence";
    EXPECT_FALSE(sound.streamOpen());

    // The next sound opens the stream again; music keeps it playing past the spell.
    auto music = sound.play("MenuLoop", 0, 100);
    EXPECT_EQ(PulseServer::corkedStreams(), Corked{false});
    // Longer than the 400 ms spell, and far shorter than the music, whose 100 repetitions of 300
    // ms last 30 s.
    runFramesFor(sound, 600);
    EXPECT_EQ(PulseServer::corkedStreams(), Corked{false});
    music->stop();
    ASSERT_TRUE(runFramesUntil(sound, [] { return PulseServer::corkedStreams() == Corked{true}; }));
}

TEST_F(PulseSoundTest, ACueIsHeardBeforeTheQueueAheadOfItAndAStopSilencesAtOnce) {
    Monitor monitor;
    PulseSound sound("test");
    ASSERT_TRUE(sound.connected());
    sound.add("Beep", loudCue("beep", 100), SoundKind::Cue);
    sound.add("Long", loudCue("long", 3000), SoundKind::Cue);
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 2000), SoundKind::Music);
    // Without the rewrite a cue would wait behind the queue, which holds 100 ms and more ahead of
    // what is heard; with it, a cue is heard within 50 ms (most in 10 to 20).
    const long long soon = kRate * 50 / 1000;
    runFramesFor(sound, 300);
    // The monitor's recording takes a second or two to start delivering.
    ASSERT_TRUE(runFramesUntil(sound, [&] { return monitor.frames() > kRate / 10; }));
    // The first round plays the cue out of silence, the second while music has had 300 ms to fill
    // the queue.
    for (bool overMusic : {false, true}) {
        std::shared_ptr<engine::SoundChannel> music;
        if (overMusic) music = sound.play("MenuLoop", 0, 100, 0);
        runFramesFor(sound, 300);
        // Taken before play(), so the measured delay includes the call itself, with the decoding
        // of the cue on its first play. The limit of 50 ms is 2205 frames.
        long long playedAt = monitor.frames();
        sound.play("Beep");
        runFramesFor(sound, 400);
        // Starting at playedAt skips the beep of the round before. Loudness is all that tells the
        // cue apart, so the music has to stay under the monitor's threshold.
        long long heard = monitor.loudFrom(playedAt);
        ASSERT_GE(heard, 0) << "the cue reached the sink, over music: " << overMusic;
        EXPECT_LT(heard - playedAt, soon) << "over music: " << overMusic;
        if (music) music->stop();
    }

    auto longCue = sound.play("Long");
    runFramesFor(sound, 400);
    long long stoppedAt = monitor.frames();
    longCue->stop();
    runFramesFor(sound, 500);
    // Proves that the cue was sounding up to the stop; otherwise the silence checked next would
    // prove nothing. About 2.6 s of the cue are left at that point, so an ignored stop would fill
    // the whole 500 ms that follow.
    EXPECT_TRUE(monitor.loudBetween(stoppedAt - kRate / 10, stoppedAt));
    EXPECT_FALSE(monitor.loudBetween(stoppedAt + soon, monitor.frames()))
        << "the queued rest of a stopped cue was rewritten as silence";
}

TEST_F(PulseSoundTest, PositionsRepetitionsAndEndsFollowTheClock) {
    PulseSound sound("test");
    ASSERT_TRUE(sound.connected());
    sound.add("Right", TestOgg::make(folder.path(), "right", 300), SoundKind::Cue);
    sound.add("CountDown", TestOgg::make(folder.path(), "countdown", 2000), SoundKind::Cue);
    sound.add("MenuLoop", TestOgg::make(folder.path(), "menu", 150), SoundKind::Music);
    sound.add("GamePlayLoop", TestOgg::make(folder.path(), "game", 150), SoundKind::Music);
    EXPECT_NEAR(sound.durationMs("Right"), 300, 1);

    auto mainThread = std::this_thread::get_id();
    int rightEnds = 0, countdownEnds = 0, menuEnds = 0, gameEnds = 0;
    // Each repetition runs from 100 to 300 ms, so the two last 400 ms. After the 250 ms below, the
    // second is 50 ms in, at about 150; had it restarted from 0 it would be near 50 and fail the
    // check.
    auto right = sound.play("Right", 100, 2);
    right->onEnd({owner.token(), [&] {
                      EXPECT_EQ(std::this_thread::get_id(), mainThread);
                      ++rightEnds;
                  }});
    EXPECT_GE(right->position(), 100);
    auto countdown = sound.play("CountDown", 500);
    countdown->onEnd({owner.token(), [&] { ++countdownEnds; }});
    auto menu = sound.play("MenuLoop", 0, 500, 0.4);
    menu->onEnd({owner.token(), [&] { ++menuEnds; }});
    runFramesFor(sound, 250);
    // The second repetition of a cue starts again at its start position.
    EXPECT_GE(right->position(), 100);
    EXPECT_LT(right->position(), 300);
    countdown->stop();
    double stoppedAt = countdown->position();
    // Started at 500 and run for 250 ms, it should stand near 750; 700 leaves 50 ms for the delay
    // of the output.
    EXPECT_GE(stoppedAt, 700);
    auto game = sound.play("GamePlayLoop", 0, 2, 0.4);
    game->onEnd({owner.token(), [&] { ++gameEnds; }});
    EXPECT_FALSE(menu->playing()) << "new music stops the music before it";

    ASSERT_TRUE(runFramesUntil(sound, [&] { return rightEnds > 0 && gameEnds > 0; }));
    EXPECT_EQ(rightEnds, 1);
    EXPECT_DOUBLE_EQ(right->position(), 300);
    EXPECT_EQ(gameEnds, 1);
    // Music that is replaced and a cue that is stopped do not count as ended, so their callbacks
    // stay silent.
    EXPECT_EQ(menuEnds, 0);
    EXPECT_EQ(countdownEnds, 0);
    EXPECT_DOUBLE_EQ(countdown->position(), stoppedAt);

    auto click = sound.play("Right");
    click->onEnd({owner.token(), [&] { ++rightEnds; }});
    sound.stopAll();
    EXPECT_FALSE(click->playing());
    // Longer than the 300 ms cue, so an end that stopAll failed to cancel would have come by now.
    runFramesFor(sound, 400);
    EXPECT_EQ(rightEnds, 1) << "stopAll calls nothing back";
}

TEST_F(PulseSoundTest, SoundsThatCannotPlayEndAtOnceAndUnreadableFilesAreRefused) {
    PulseSound sound("test");
    EXPECT_FALSE(sound.add("Broken", folder.path() + "/missing.ogg", SoundKind::Cue));
    int ends = 0;
    // play() returns a channel even for a sound that was refused or not added, and the end waits
    // for update(), which leaves the caller time to attach its callback.
    sound.play("Broken")->onEnd({owner.token(), [&] { ++ends; }});
    sound.play("NeverAdded")->onEnd({owner.token(), [&] { ++ends; }});
    sound.update();
    EXPECT_EQ(ends, 2);
}

TEST_F(PulseSoundTest, WithoutAServerSoundsAreSilenceOfTheirRealLength) {
    // The fixture's server is running, but the variable now names a socket in the fresh folder
    // where nobody listens. It has to be set before the PulseSound is made.
    setenv("PULSE_SERVER", ("unix:" + folder.path() + "/nobody").c_str(), 1);
    PulseSound sound("test");
    EXPECT_FALSE(sound.connected());
    sound.add("Right", TestOgg::make(folder.path(), "right", 200), SoundKind::Cue);
    int ends = 0;
    auto right = sound.play("Right");
    right->onEnd({owner.token(), [&] { ++ends; }});
    sound.update();
    EXPECT_EQ(ends, 0) << "it lasts its length";
    ASSERT_TRUE(runFramesUntil(sound, [&] { return ends == 1; }));
    EXPECT_DOUBLE_EQ(right->position(), 200);
}

TEST_F(PulseSoundTest, TheDesktopPlaysOnTheServerWhereOneAnswersAndOtherwiseThroughSdl) {
    struct Case {
        const char* name;
        const char* sdlDriver;  // null: unset
        bool serverAnswers;
        bool expectPulse;
    };
    const Case cases[] = {
        {"a server answers", nullptr, true, true},
        {"SDL is asked for PulseAudio", "pulseaudio", true, true},
        {"SDL is asked for another driver", "dummy", true, false},
        {"no server answers", nullptr, false, false},
    };
    for (const auto& c : cases) {
        if (c.sdlDriver) {
            setenv("SDL_AUDIODRIVER", c.sdlDriver, 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        // Copied into a string because the setenv calls below may invalidate the pointer that
        // getenv returned.
        std::string server = std::getenv("PULSE_SERVER");
        if (!c.serverAnswers)
            setenv("PULSE_SERVER", ("unix:" + folder.path() + "/nobody").c_str(), 1);
        {
            // With no server SDL falls back on its dummy driver, as the game would without one.
            if (!c.serverAnswers) setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The inner scope destroys the sound before the server's address is put back for the
            // next case.
            auto sound = engine::DesktopSound::make();
            EXPECT_EQ(dynamic_cast<PulseSound*>(sound.get()) != nullptr, c.expectPulse) << c.name;
            EXPECT_EQ(dynamic_cast<engine::SdlSound*>(sound.get()) != nullptr, !c.expectPulse)
                << c.name;
        }
        setenv("PULSE_SERVER", server.c_str(), 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(PulseSoundServerTest, AServerThatWentAwayIsAskedAgainForTheNextSound) {
    TempFolder folder;
    engine::Lifetime owner;
    // Held by pointer, unlike the fixture's server, so that it can be shut down and replaced while
    // the same PulseSound lives on.
    auto server = std::make_unique<PulseServer>();
    PulseSound sound("test");
    ASSERT_TRUE(sound.connected());
    sound.add("Click", TestOgg::make(folder.path(), "click", 100), SoundKind::Cue);
    int ends = 0;
    auto count = [&] { ++ends; };
    sound.play("Click")->onEnd({owner.token(), count});
    // The first click may still be playing here; its end has to arrive although the server is
    // gone.
    server.reset();
    // Played while no server answers: silence of its length.
    sound.play("Click")->onEnd({owner.token(), count});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ends < 2 && std::chrono::steady_clock::now() < deadline) {
        sound.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ends, 2);

    server = std::make_unique<PulseServer>();
    sound.play("Click")->onEnd({owner.token(), count});
    // Checked without an update() in between: play() itself has to connect to the new server and
    // start the stream.
    EXPECT_TRUE(sound.streamRunning());
    EXPECT_EQ(PulseServer::corkedStreams(), std::vector<bool>{false}) << "on the new server";
}
