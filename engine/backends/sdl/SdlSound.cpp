#include "engine/backends/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/backends/sdl/MainLoopWake.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/OggInfo.h"

namespace engine {

namespace {

constexpr int kMixerChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChannels = 1;
constexpr int kBufferFrames = 1024;
// SDL numbers the devices it opens from 2 (1 is its old single device) up to 16.
constexpr SDL_AudioDeviceID kFirstDevice = 2;
constexpr SDL_AudioDeviceID kLastDevice = 16;

// The sounds that finished, as the audio thread reports them: mixer channel numbers, and one
// entry per finished music. Each play gives exactly one report, whether it ends or is halted, so
// a mixer channel is reused only once its report has been taken.
struct Finished {
    std::mutex mutex;
    std::vector<int> cues;
    int music = 0;
};

Finished& finished() {
    static Finished instance;
    return instance;
}

void onChannelFinished(int channel) {
    auto& f = finished();
    {
        std::lock_guard lock(f.mutex);
        f.cues.push_back(channel);
    }
    wakeMainLoop();
}

void onMusicFinished() {
    auto& f = finished();
    {
        std::lock_guard lock(f.mutex);
        ++f.music;
    }
    wakeMainLoop();
}

// SDL_mixer does not say which device it opened: the one that plays right after opening.
SDL_AudioDeviceID openedDevice() {
    for (SDL_AudioDeviceID id = kFirstDevice; id <= kLastDevice; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    }
    return 0;
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

double nowMs() { return static_cast<double>(SDL_GetTicks64()); }

}  // namespace

class SdlSound::Channel final : public SoundChannel {
public:
    struct Timing {
        double startMs;
        double firstMs;   // length of the first repetition
        double repeatMs;  // length of each later one
        int repetitions;
    };

    Channel(LifeToken sound, SoundKind kind, Timing timing)
        : sound_(std::move(sound)), kind_(kind), timing_(timing), startedAt_(nowMs()) {}

    double position() const override {
        double elapsed = (playing_ ? nowMs() : endedAt_) - startedAt_;
        if (elapsed >= totalMs()) return timing_.startMs + timing_.firstMs;
        if (elapsed < timing_.firstMs || timing_.repeatMs <= 0) return timing_.startMs + elapsed;
        double repeatStart = kind_ == SoundKind::Music ? 0 : timing_.startMs;
        return repeatStart + std::fmod(elapsed - timing_.firstMs, timing_.repeatMs);
    }

    void stop() override {
        if (!playing_) return;
        finish();
        dropEnd();
        // Until its report is taken, the mixer channel (or the music) is still this sound's.
        if (!inMixer_ || !isAlive(sound_)) return;
        if (kind_ == SoundKind::Music) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(mixerChannel_);
        }
    }

    bool playing() const override { return playing_; }
    bool isMusic() const { return kind_ == SoundKind::Music; }

    void attachCue(int mixerChannel, std::shared_ptr<Mix_Chunk> base,
                   std::shared_ptr<Mix_Chunk> part) {
        inMixer_ = true;
        mixerChannel_ = mixerChannel;
        base_ = std::move(base);
        part_ = std::move(part);
    }
    void attachMusic() { inMixer_ = true; }
    bool inMixer() const { return inMixer_; }
    double lengthMs() const { return totalMs(); }

    // A silent channel ends when its time is up; one in the mixer when the mixer says so.
    bool timeIsUp() const { return !inMixer_ && nowMs() - startedAt_ >= totalMs(); }
    // The mixer has reported this sound finished: it no longer uses the decoded sound. True
    // when the channel was still playing, that is, it ended by itself.
    bool mixerFinished() {
        inMixer_ = false;
        part_.reset();
        base_.reset();
        if (!playing_) return false;
        finish(true);
        return true;
    }
    bool endIfTimeIsUp() {
        if (!playing_ || !timeIsUp()) return false;
        finish(true);
        return true;
    }
    void reportEnd() { fireEnd(); }

private:
    double totalMs() const {
        return timing_.firstMs + timing_.repeatMs * std::max(timing_.repetitions - 1, 0);
    }
    // A sound that ended by itself is at its end, whatever the clock says.
    void finish(bool byItself = false) {
        endedAt_ = byItself ? startedAt_ + totalMs() : std::min(nowMs(), startedAt_ + totalMs());
        playing_ = false;
    }

    LifeToken sound_;
    SoundKind kind_;
    Timing timing_;
    double startedAt_;
    double endedAt_ = 0;
    bool playing_ = true;
    bool inMixer_ = false;  // false: silent, timed only
    int mixerChannel_ = -1;
    std::shared_ptr<Mix_Chunk> base_;
    std::shared_ptr<Mix_Chunk> part_;
};

SdlSound::SdlSound(double closeAfterMs) : closeAfterMs_(closeAfterMs) { mixerOpen_ = openMixer(); }

SdlSound::~SdlSound() {
    stopAll();
    if (mixerOpen_) {
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
    }
    for (auto& channel : cueOccupants_) {
        if (channel) channel->mixerFinished();
    }
    for (auto& channel : musicOccupants_) channel->mixerFinished();
    cueOccupants_.clear();
    musicOccupants_.clear();
    sounds_.clear();
    if (!mixerOpen_) return;
    if (device_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::openWithDriver(const char* driver) {
    // Over any SDL_AUDIODRIVER of the environment, which named a driver that did not work.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool wasInit = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (driver && wasInit && SDL_AudioInit(driver) != 0) return false;
    if (!wasInit && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0) return true;
    std::fprintf(stderr, "sound: no audio device with driver %s: %s\n",
                 driver ? driver : "(default)", Mix_GetError());
    if (!wasInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool SdlSound::openMixer() {
    if (!openWithDriver(nullptr) && !openWithDriver("dummy")) {
        std::fprintf(stderr, "sound: playing in silence\n");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    return setUpMixer();
}

bool SdlSound::setUpMixer() {
    Mix_AllocateChannels(kMixerChannels);
    cueOccupants_.assign(kMixerChannels, nullptr);
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_ChannelFinished(onChannelFinished);
    Mix_HookMusicFinished(onMusicFinished);
    device_ = openedDevice();
    deviceOn_ = true;
    runDevice(false);
    return frequency_ > 0 && bytesPerFrame_ > 0;
}

bool SdlSound::reopen() {
    const int frequency = frequency_, bytesPerFrame = bytesPerFrame_;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        std::fprintf(stderr, "sound: cannot open the audio device again: %s\n", Mix_GetError());
        return false;
    }
    if (!setUpMixer()) return false;
    // Decoded cues are in the device's format: another one decodes them again.
    if (frequency != frequency_ || bytesPerFrame != bytesPerFrame_) {
        for (auto& [id, entry] : sounds_) entry.chunk.reset();
    }
    return true;
}

void SdlSound::closeWhenSilentLongEnough() {
    if (!device_ || deviceOn_ || silentSinceMs_ < 0) return;
    if (nowMs() - silentSinceMs_ < closeAfterMs_) return;
    Mix_CloseAudio();
    device_ = 0;
    silentSinceMs_ = -1;
}

bool SdlSound::runDevice(bool run) {
    if (run && !device_ && !reopen()) return false;
    if (!device_) return false;
    if (deviceOn_ != run) {
        SDL_PauseAudioDevice(device_, run ? 0 : 1);
        deviceOn_ = run;
        silentSinceMs_ = run ? -1 : nowMs();
        // The main loop may sleep meanwhile: it wakes to close the device.
        if (!run) wakeMainLoopAfter(closeAfterMs_);
    }
    return true;
}

bool SdlSound::deviceRunning() const {
    return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

bool SdlSound::decoded(const std::string& id) const {
    auto found = sounds_.find(id);
    return found != sounds_.end() && found->second.chunk;
}

bool SdlSound::decode(Entry& entry) {
    if (entry.chunk) return true;
    if (entry.undecodable) return false;
    // The mixer decodes into the device's format: the device must be open.
    if (!device_ && !reopen()) return false;
    entry.chunk.reset(Mix_LoadWAV(entry.file.c_str()), Mix_FreeChunk);
    if (!entry.chunk) {
        std::fprintf(stderr, "sound: cannot decode %s: %s\n", entry.file.c_str(), Mix_GetError());
        entry.undecodable = true;
        return false;
    }
    entry.durationMs = 1000.0 * entry.chunk->alen / bytesPerFrame_ / frequency_;
    return true;
}

bool SdlSound::add(const std::string& id, const std::string& file, SoundKind kind) {
    Entry entry{kind, file, nullptr, nullptr, OggInfo::durationMs(file).value_or(0)};
    bool usable = entry.durationMs > 0;
    // A cue is decoded on its first play: most cues of a session never play, and a decoded
    // second of sound takes 172 KiB.
    if (mixerOpen_ && kind == SoundKind::Music) {
        entry.music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
        usable = entry.music != nullptr;
    }
    if (!usable) {
        std::fprintf(
            stderr, "sound: cannot use %s for \"%s\": %s\n", file.c_str(), id.c_str(),
            mixerOpen_ && kind == SoundKind::Music ? Mix_GetError() : "not an Ogg Vorbis file");
        entry.durationMs = 0;
        entry.undecodable = true;
    }
    sounds_[id] = std::move(entry);
    return usable;
}

double SdlSound::durationMs(const std::string& id) const {
    auto found = sounds_.find(id);
    return found == sounds_.end() ? 0 : found->second.durationMs;
}

std::shared_ptr<SoundChannel> SdlSound::play(const std::string& id, double startMs, int repetitions,
                                             double volume) {
    Entry none{SoundKind::Cue, "", nullptr, nullptr, 0, true};
    auto found = sounds_.find(id);
    if (found == sounds_.end()) std::fprintf(stderr, "sound: no sound \"%s\"\n", id.c_str());
    Entry& entry = found == sounds_.end() ? none : found->second;
    if (mixerOpen_ && entry.kind == SoundKind::Cue) decode(entry);
    repetitions = std::max(repetitions, 1);
    startMs = std::clamp(startMs, 0.0, entry.durationMs);
    auto channel = entry.kind == SoundKind::Music ? startMusic(entry, startMs, repetitions, volume)
                                                  : startCue(entry, startMs, repetitions, volume);
    // The mixer reports the ends of what it plays; a silent sound's end is only a time.
    if (!channel->inMixer()) wakeMainLoopAfter(channel->lengthMs());
    active_.push_back(channel);
    return channel;
}

std::shared_ptr<SdlSound::Channel> SdlSound::startCue(Entry& entry, double startMs, int repetitions,
                                                      double volume) {
    double length = entry.durationMs - startMs;
    auto channel = std::make_shared<Channel>(life_.token(), SoundKind::Cue,
                                             Channel::Timing{startMs, length, length, repetitions});
    if (!mixerOpen_ || !entry.chunk || length <= 0) return channel;
    // Opening the device again sets the mixer's channels up anew, and may drop the decoded
    // sound: it comes before choosing a channel or cutting the sound.
    if (!runDevice(true) || !decode(entry)) return channel;
    auto frames = static_cast<Uint32>(startMs * frequency_ / 1000.0);
    Uint32 offset = std::min(frames * static_cast<Uint32>(bytesPerFrame_), entry.chunk->alen);
    std::shared_ptr<Mix_Chunk> part;
    // Each repetition starts again at the start position: play the tail of the decoded sound.
    if (offset > 0) {
        part.reset(Mix_QuickLoad_RAW(entry.chunk->abuf + offset, entry.chunk->alen - offset),
                   Mix_FreeChunk);
    }
    auto free = std::find(cueOccupants_.begin(), cueOccupants_.end(), nullptr);
    if (free == cueOccupants_.end()) {
        std::fprintf(stderr, "sound: all %d channels busy, one cue plays silent\n", kMixerChannels);
        return channel;
    }
    int mixerChannel = static_cast<int>(free - cueOccupants_.begin());
    Mix_Volume(mixerChannel, mixerVolume(volume));
    Mix_Chunk* chunk = part ? part.get() : entry.chunk.get();
    if (Mix_PlayChannel(mixerChannel, chunk, repetitions - 1) != mixerChannel) return channel;
    channel->attachCue(mixerChannel, entry.chunk, part);
    *free = channel;
    return channel;
}

std::shared_ptr<SdlSound::Channel> SdlSound::startMusic(const Entry& entry, double startMs,
                                                        int repetitions, double volume) {
    for (auto& channel : active_) {
        if (channel->isMusic()) channel->stop();
    }
    auto channel = std::make_shared<Channel>(
        life_.token(), SoundKind::Music,
        Channel::Timing{startMs, entry.durationMs - startMs, entry.durationMs, repetitions});
    if (!mixerOpen_ || !entry.music || !runDevice(true)) return channel;
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_FadeInMusicPos(entry.music.get(), repetitions, 0, startMs / 1000.0) != 0) {
        std::fprintf(stderr, "sound: music plays silent: %s\n", Mix_GetError());
        return channel;
    }
    channel->attachMusic();
    musicOccupants_.push_back(channel);
    return channel;
}

void SdlSound::stopAll() {
    for (auto& channel : active_) channel->stop();
    active_.clear();
}

void SdlSound::update() {
    std::vector<int> cues;
    int music = 0;
    {
        auto& f = finished();
        std::lock_guard lock(f.mutex);
        cues.swap(f.cues);
        music = std::exchange(f.music, 0);
    }
    std::vector<std::shared_ptr<Channel>> ended;
    for (int mixerChannel : cues) {
        if (mixerChannel < 0 || mixerChannel >= static_cast<int>(cueOccupants_.size())) continue;
        auto channel = std::exchange(cueOccupants_[mixerChannel], nullptr);
        if (channel && channel->mixerFinished()) ended.push_back(channel);
    }
    // Music reports come in the order the music was started.
    for (; music > 0 && !musicOccupants_.empty(); --music) {
        auto channel = musicOccupants_.front();
        musicOccupants_.pop_front();
        if (channel->mixerFinished()) ended.push_back(channel);
    }
    for (auto& channel : active_) {
        if (channel->endIfTimeIsUp()) ended.push_back(channel);
    }
    std::erase_if(active_, [](const auto& channel) { return !channel->playing(); });
    bool mixing = !musicOccupants_.empty() ||
                  std::any_of(cueOccupants_.begin(), cueOccupants_.end(),
                              [](const auto& channel) { return channel != nullptr; });
    if (!mixing) runDevice(false);
    closeWhenSilentLongEnough();
    // Callbacks may play or stop sounds: they run once the lists are settled.
    for (auto& channel : ended) channel->reportEnd();
}

}  // namespace engine
