// Sound through SDL_mixer: cues decoded into memory (Mix_Chunk) when first played, music streamed
// from its file (Mix_Music). The mixer's audio thread only queues the ends of sounds and wakes the
// main loop; update() delivers them on the main thread. The audio device is paused while nothing
// plays, and closed after a spell of silence, so that the sound server has no stream to mix
// (SDL's pause keeps the server's stream running on silence); the next sound opens it again.
// The mixer runs in mono at 44.1 kHz (every sound of the game is mono) with a 1024-frame buffer:
// a cue reaches the server within one buffer (23 ms) and plays after its short queue. Without an
// audio device the mixer runs on SDL's dummy driver, and if even that fails every sound plays as
// silence of its real length: never a failure.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlSound final : public Sound {
public:
    // Opens the audio device (one SdlSound per process: SDL_mixer is process-wide), which closes
    // once nothing has played for `closeAfterMs`.
    explicit SdlSound(double closeAfterMs = 2000);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool add(const std::string& id, const std::string& file, SoundKind kind) override;
    std::shared_ptr<SoundChannel> play(const std::string& id, double startMs = 0,
                                       int repetitions = 1, double volume = 1) override;
    void stopAll() override;
    void update() override;

    // Whether sounds reach a device (false: timing only), and the name of the driver in use.
    bool hasMixer() const { return mixerOpen_; }
    const std::string& driver() const { return driver_; }
    // Length of one play of a registered sound, 0 when unknown.
    double durationMs(const std::string& id) const;
    // Whether the audio device is running (it is paused while no sound plays), and whether it is
    // open at all (it closes after a spell of silence).
    bool deviceRunning() const;
    bool deviceOpen() const { return device_ != 0; }
    // Whether a registered cue has been decoded (it is on its first play).
    bool decoded(const std::string& id) const;

private:
    class Channel;
    struct Entry {
        SoundKind kind;
        std::string file;
        std::shared_ptr<Mix_Chunk> chunk;
        std::shared_ptr<Mix_Music> music;
        double durationMs = 0;
        bool undecodable = false;
    };

    bool openMixer();
    bool openWithDriver(const char* driver);
    // Sets up the mixer on the device just opened; false when it cannot mix.
    bool setUpMixer();
    // Opens the device again after a spell of silence; false when it cannot be.
    bool reopen();
    void closeWhenSilentLongEnough();
    // Decodes a cue on its first play; false when it cannot be decoded.
    bool decode(Entry& entry);
    // Runs or pauses the device, opening it first where it was closed; false when no device
    // runs, so the sound plays as silence.
    bool runDevice(bool run);
    std::shared_ptr<Channel> startCue(Entry& entry, double startMs, int repetitions, double volume);
    std::shared_ptr<Channel> startMusic(const Entry& entry, double startMs, int repetitions,
                                        double volume);

    bool mixerOpen_ = false;
    unsigned device_ = 0;
    bool deviceOn_ = true;
    double closeAfterMs_;
    double silentSinceMs_ = -1;
    std::string driver_;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
    std::map<std::string, Entry> sounds_;
    std::vector<std::shared_ptr<Channel>> active_;
    // The sound on each mixer channel, and the music started, until the mixer reports them done.
    std::vector<std::shared_ptr<Channel>> cueOccupants_;
    std::deque<std::shared_ptr<Channel>> musicOccupants_;
    Lifetime life_;
};

}  // namespace engine
