/*
 * Plays named sounds by pairing two things: a Channel that keeps time by the clock, and a voice in
 * the mixer that makes the samples. play() makes the channel, finds a source and lets startVoice()
 * put it on the stream's timeline; a channel without a voice still runs its full length in
 * silence. update() has to be called regularly, since it ends channels, reports them and drives
 * the corking and closing of the idle stream. The mixer is also read by the stream's thread, so it
 * is touched under PulseStream::Lock or after the stream is closed.
 */
#include "engine/backends/pulse/PulseSound.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/backends/pulse/MusicStream.h"
#include "engine/backends/sdl/MainLoopWake.h"
#include "engine/runtime/OggInfo.h"

namespace engine {

namespace {
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

constexpr double kStartReportMs = 5000;

// 1500 ms are 66150 frames, and msFor() turns them back into 1500.
long long framesFor(double ms) { return std::llround(ms * PulseStream::kRate / 1000.0); }
double msFor(long long frames) { return 1000.0 * static_cast<double>(frames) / PulseStream::kRate; }
}  // namespace

// One playing sound as its caller sees it. Position and end come from the steady clock alone, so
// they work the same with or without a voice. The caller may keep it longer than the PulseSound
// lives.
class PulseSound::Channel final : public SoundChannel {
public:
    struct Timing {
        double startMs;
        double firstMs;   // length of the first repetition
        double repeatMs;  // length of each later one
        int repetitions;
    };

    Channel(PulseSound& sound, SoundKind kind, Timing timing)
        : sound_(&sound),
          life_(sound.life_.token()),
          kind_(kind),
          timing_(timing),
          startedAt_(nowMs()) {}

    // Elapsed time folded into the sound. Later repetitions of music start at 0, those of a cue at
    // startMs. Music of 10000 ms started at 4000 has a first run of 6000, so 7500 ms after the
    // start it is at 1500. Once stopped, endedAt_ freezes the result.
    double position() const override {
        double elapsed = (playing_ ? nowMs() : endedAt_) - startedAt_;
        if (elapsed >= totalMs()) return timing_.startMs + timing_.firstMs;
        if (elapsed < timing_.firstMs || timing_.repeatMs <= 0) return timing_.startMs + elapsed;
        double repeatStart = kind_ == SoundKind::Music ? 0 : timing_.startMs;
        return repeatStart + std::fmod(elapsed - timing_.firstMs, timing_.repeatMs);
    }

    void stop() override {
        if (!playing_) return;
        // A stop that comes after the time is up, but before update() has noticed, is dated to the
        // real end.
        endedAt_ = std::min(nowMs(), startedAt_ + totalMs());
        playing_ = false;
        dropEnd();
        // sound_ may be used only while life_ says that the PulseSound still exists.
        if (voice_ && isAlive(life_)) sound_->stopVoice(voice_);
    }

    bool playing() const override { return playing_; }
    bool isMusic() const { return kind_ == SoundKind::Music; }
    void attach(int voice) { voice_ = voice; }
    double lengthMs() const { return totalMs(); }

    // True when the channel ended by itself just now.
    bool endIfTimeIsUp() {
        if (!playing_ || nowMs() - startedAt_ < totalMs()) return false;
        // The end is dated to when it was due, not to the later update() that found it.
        endedAt_ = startedAt_ + totalMs();
        playing_ = false;
        return true;
    }
    void reportEnd() { fireEnd(); }

private:
    double totalMs() const {
        return timing_.firstMs + timing_.repeatMs * std::max(timing_.repetitions - 1, 0);
    }

    PulseSound* sound_;
    LifeToken life_;
    SoundKind kind_;
    Timing timing_;
    double startedAt_;
    double endedAt_ = 0;
    bool playing_ = true;
    int voice_ = 0;  // 0: silent, timed only
};

// The fill callback uses mixer_, which is declared before stream_ and so outlives it. If this
// first open() fails, connected_ stays false and startVoice() makes no further attempt.
PulseSound::PulseSound(std::string clientName, double closeAfterMs)
    : stream_(std::move(clientName), [this](long long frame, int count,
                                            std::int16_t* out) { mixer_.mix(frame, count, out); }),
      closeAfterMs_(closeAfterMs) {
    connected_ = stream_.open();
    if (connected_) {
        silentSinceMs_ = nowMs();
        wakeMainLoopAfter(closeAfterMs_);
    }
}

PulseSound::~PulseSound() {
    // Channels are stopped while stream_ and life_ still exist, because stopping one calls back
    // into stopVoice().
    stopAll();
    stream_.close();
}

bool PulseSound::add(const std::string& id, const std::string& file, SoundKind kind) {
    // A file without a usable duration is still stored, with length 0: play() then returns a
    // channel that ends at the next update().
    Entry entry{kind, file, OggInfo::durationMs(file).value_or(0), nullptr};
    bool usable = entry.durationMs > 0;
    if (!usable) {
        std::fprintf(stderr, "sound: cannot use %s for \"%s\": not an Ogg Vorbis file\n",
                     file.c_str(), id.c_str());
        entry.undecodable = true;
    }
    sounds_[id] = std::move(entry);
    return usable;
}

double PulseSound::durationMs(const std::string& id) const {
    auto found = sounds_.find(id);
    return found == sounds_.end() ? 0 : found->second.durationMs;
}

bool PulseSound::decoded(const std::string& id) const {
    auto found = sounds_.find(id);
    return found != sounds_.end() && found->second.decoded;
}

// Music gets a new MusicStream for each play, while the plays of a cue share one decoded copy. A
// cue that fails to decode is marked and not tried again.
std::shared_ptr<SoundSource> PulseSound::sourceFor(Entry& entry) {
    if (entry.undecodable) return nullptr;
    if (entry.kind == SoundKind::Music) return MusicStream::open(entry.file);
    // A cue is decoded on its first play: most cues of a session never play, and a decoded
    // second of sound takes 86 KiB.
    if (!entry.decoded) entry.decoded = DecodedSound::decode(entry.file);
    if (!entry.decoded) entry.undecodable = true;
    return entry.decoded;
}

std::shared_ptr<SoundChannel> PulseSound::play(const std::string& id, double startMs,
                                               int repetitions, double volume) {
    // Stands in for an unknown id, so the caller still gets a channel, one of zero length.
    Entry none{SoundKind::Cue, "", 0, nullptr, true};
    auto found = sounds_.find(id);
    if (found == sounds_.end()) std::fprintf(stderr, "sound: no sound \"%s\"\n", id.c_str());
    Entry& entry = found == sounds_.end() ? none : found->second;
    repetitions = std::max(repetitions, 1);
    startMs = std::clamp(startMs, 0.0, entry.durationMs);
    if (entry.kind == SoundKind::Music) {
        // One piece of music plays at a time. stop() leaves active_ as it is, so the loop is
        // sound; update() removes the stopped channels.
        for (auto& channel : active_) {
            if (channel->isMusic()) channel->stop();
        }
    }
    double first = entry.durationMs - startMs;
    double later = entry.kind == SoundKind::Music ? entry.durationMs : first;
    auto channel = std::make_shared<Channel>(*this, entry.kind,
                                             Channel::Timing{startMs, first, later, repetitions});
    auto source = first > 0 ? sourceFor(entry) : nullptr;
    if (source) {
        channel->attach(startVoice(std::move(source), startMs, repetitions, volume, entry.kind));
    }
    wakeMainLoopAfter(channel->lengthMs());
    active_.push_back(channel);
    return channel;
}

int PulseSound::startVoice(std::shared_ptr<SoundSource> source, double startMs, int repetitions,
                           double volume, SoundKind kind) {
    if (!connected_) return 0;
    // A server that went away (or was restarted) is asked again.
    if (stream_.lost()) close();
    if (!stream_.isOpen() && !stream_.open()) return 0;
    silentSinceMs_ = quietSinceMs_ = -1;
    // Held from here to the end: the write callback must not move the written end between choosing
    // the start frame, adding the voice and mixing the queue again.
    PulseStream::Lock lock(stream_);
    long long from = std::min(framesFor(startMs), source->frames());
    long long start = stream_.soonestFrame();
    int voice = mixer_.add({std::move(source), start, from, kind == SoundKind::Music ? 0 : from,
                            repetitions, static_cast<float>(std::clamp(volume, 0.0, 1.0))});
    stream_.rewriteFrom(start);
    stream_.setCorked(false);
    return voice;
}

// The voice is cut in the mixer first, so that the rewritten queue no longer contains it. A voice
// the mixer has already forgotten is left alone.
void PulseSound::stopVoice(int voice) {
    PulseStream::Lock lock(stream_);
    long long at = stream_.soonestFrame();
    mixer_.stop(voice, at);
    stream_.rewriteFrom(at);
}

void PulseSound::stopAll() {
    for (auto& channel : active_) channel->stop();
    active_.clear();
}

// Called while no channel is active. A running stream is corked first; only a corked one is
// closed, after closeAfterMs_.
void PulseSound::restWhenSilent() {
    if (stream_.lost()) close();
    if (!stream_.isOpen()) return;
    if (!stream_.corked()) {
        corkOnceHeard();
    } else if (silentSinceMs_ >= 0 && nowMs() - silentSinceMs_ >= closeAfterMs_) {
        close();
    }
}

// The stream goes first, so its thread no longer reads the mixer. No voice ends after endFrame(),
// so the mixer is emptied; old voices would otherwise sound again on the new timeline. Channels
// still playing run on silently.
void PulseSound::close() {
    stream_.close();
    mixer_.forgetBefore(mixer_.endFrame() + 1);
    silentSinceMs_ = quietSinceMs_ = -1;
}

void PulseSound::corkOnceHeard() {
    PulseStream::Lock lock(stream_);
    if (quietSinceMs_ < 0) quietSinceMs_ = nowMs();
    long long heard = stream_.heardFrame().value_or(0);
    // Only voices heard to their end may go: a rewrite mixes queued frames again and still needs
    // the others.
    mixer_.forgetBefore(heard);
    double waited = nowMs() - quietSinceMs_;
    // A stream corked before the server has started it does not start again when uncorked: it
    // waits for the server to report it playing (which a null sink can leave for seconds).
    if (heard == 0 && waited < kStartReportMs) {
        stream_.askForTiming();
        wakeMainLoopAfter(50);
        return;
    }
    // The queue still holds the last sound's tail: cork once it has been heard, and at the latest
    // after twice the queue's length, whatever the server said last.
    long long left = mixer_.endFrame() - heard;
    if (left > 0 && waited < 2 * PulseStream::kTargetMs) {
        // With 4410 frames left the next look comes after 101 ms, just past the end of the sound.
        wakeMainLoopAfter(msFor(left) + 1);
        return;
    }
    stream_.setCorked(true);
    quietSinceMs_ = -1;
    silentSinceMs_ = nowMs();
    wakeMainLoopAfter(closeAfterMs_);
}

void PulseSound::update() {
    std::vector<std::shared_ptr<Channel>> ended;
    for (auto& channel : active_) {
        if (channel->endIfTimeIsUp()) ended.push_back(channel);
    }
    // Also removes channels that were stopped by stop() since the last update.
    std::erase_if(active_, [](const auto& channel) { return !channel->playing(); });
    if (active_.empty()) restWhenSilent();
    // Callbacks may play or stop sounds: they run once the lists are settled.
    for (auto& channel : ended) channel->reportEnd();
}

}  // namespace engine
