// The sound of the web page: music plays through the page's own WebAudio player
// (web/MusicPlayer.js), cues through SdlSound. SDL's browser audio mixes in a script processor
// that calls into the program on the main thread for every buffer; with the music outside it,
// SDL's device closes after its spell of silence while only music plays, and the page rests.
// A browser whose WebAudio cannot decode Ogg Vorbis has its music through SdlSound as well.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlSound.h"
#include "engine/backends/sdl/web/BrowserMusicChannel.h"
#include "engine/runtime/Sound.h"

namespace engine {

class BrowserSound final : public Sound {
public:
    BrowserSound();
    ~BrowserSound() override;
    BrowserSound(const BrowserSound&) = delete;
    BrowserSound& operator=(const BrowserSound&) = delete;

    bool add(const std::string& id, const std::string& file, SoundKind kind) override;
    std::shared_ptr<SoundChannel> play(const std::string& id, double startMs = 0,
                                       int repetitions = 1, double volume = 1) override;
    void stopAll() override;
    void update() override;

private:
    struct Music {
        std::string file;
        double durationMs = 0;  // 0: the file cannot be played
    };

    std::shared_ptr<BrowserMusicChannel> playMusic(const Music& music, double startMs,
                                                   int repetitions, double volume);

    SdlSound sdl_;
    bool pagePlaysMusic_;
    std::map<std::string, Music> music_;
    std::vector<std::shared_ptr<BrowserMusicChannel>> playing_;
    int lastHandle_ = 0;
};

}  // namespace engine
