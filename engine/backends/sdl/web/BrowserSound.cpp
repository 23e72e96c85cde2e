/*
 * Routes each sound by its id: music the page can decode is kept in a table here and timed by a
 * BrowserMusicChannel, everything else goes to the SdlSound. play() starts a channel, and update()
 * must be called regularly to notice that its time is up and to report its end.
 */
#include "engine/backends/sdl/web/BrowserSound.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/backends/sdl/MainLoopWake.h"
#include "engine/runtime/OggInfo.h"

namespace engine {

BrowserSound::BrowserSound()
    : pagePlaysMusic_(EM_ASM_INT({ return Module.pindoMusic.decodesVorbis() ? 1 : 0; }) != 0) {}

BrowserSound::~BrowserSound() { stopAll(); }

bool BrowserSound::add(const std::string& id, const std::string& file, SoundKind kind) {
    if (kind == SoundKind::Cue || !pagePlaysMusic_) {
        // play() looks among the music first, so an older music under this id would hide the sound
        // now registered.
        music_.erase(id);
        return sdl_.add(id, file, kind);
    }
    // The page decodes the music on its first play.
    Music music{file, OggInfo::durationMs(file).value_or(0)};
    music_[id] = music;
    if (music.durationMs > 0) return true;
    std::fprintf(stderr, "sound: cannot use %s for \"%s\": not an Ogg Vorbis file\n", file.c_str(),
                 id.c_str());
    return false;
}

std::shared_ptr<SoundChannel> BrowserSound::play(const std::string& id, double startMs,
                                                 int repetitions, double volume) {
    auto found = music_.find(id);
    if (found == music_.end()) return sdl_.play(id, startMs, repetitions, volume);
    // One music plays at a time. The stopped channels stay in the list until the next update() or
    // stopAll() removes them.
    for (auto& channel : playing_) channel->stop();
    auto channel = playMusic(found->second, startMs, std::max(repetitions, 1), volume);
    wakeMainLoopAfter(channel->lengthMs());
    playing_.push_back(channel);
    return channel;
}

std::shared_ptr<BrowserMusicChannel> BrowserSound::playMusic(const Music& music, double startMs,
                                                             int repetitions, double volume) {
    startMs = std::clamp(startMs, 0.0, music.durationMs);
    // A 60000 ms music started at 15000 with three repetitions has a first part of 45000 ms and a
    // length of 45000 + 2 * 60000 = 165000 ms. A file of unknown length gives 0 throughout and
    // never reaches the page.
    BrowserMusicChannel::Timing timing{startMs, music.durationMs - startMs, music.durationMs,
                                       repetitions};
    int handle = timing.firstMs > 0 ? ++lastHandle_ : 0;
    auto channel = std::make_shared<BrowserMusicChannel>(handle, timing);
    if (handle != 0) {
        EM_ASM({ Module.pindoMusic.play($0, UTF8ToString($1), $2, $3, $4); }, handle,
               music.file.c_str(), startMs / 1000.0, channel->lengthMs() / 1000.0,
               std::clamp(volume, 0.0, 1.0));
    }
    return channel;
}

void BrowserSound::stopAll() {
    sdl_.stopAll();
    for (auto& channel : playing_) channel->stop();
    playing_.clear();
}

void BrowserSound::update() {
    sdl_.update();
    // These references keep the ended channels alive after they leave the list, and a callback
    // that plays music can add to the list without disturbing the loop.
    std::vector<std::shared_ptr<BrowserMusicChannel>> ended;
    for (auto& channel : playing_) {
        if (channel->endIfTimeIsUp()) ended.push_back(channel);
    }
    std::erase_if(playing_, [](const auto& channel) { return !channel->playing(); });
    // Callbacks may play or stop sounds: they run once the list is settled.
    for (auto& channel : ended) channel->reportEnd();
}

}  // namespace engine
