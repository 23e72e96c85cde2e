/*
 * Simulates playback by arithmetic on the clock: a channel notes when it started and works out its
 * position and end from the elapsed time. play() logs the call and adds a channel; update() ends
 * those whose time has passed, drops the finished ones and then runs the end callbacks. Until
 * update() runs, a channel past its length still counts as playing.
 */
#include "engine/runtime/RecordingSound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/OggInfo.h"

namespace engine {

// Holds the stop list jointly with the service, so a channel kept by a caller can still log its
// stop after the service is gone; the clock is a plain reference.
class RecordingSound::Channel final : public SoundChannel {
public:
    Channel(const Clock& clock, std::shared_ptr<std::vector<std::string>> stops, std::string id,
            SoundKind kind, double startMs, int repetitions, double durationMs)
        : clock_(clock),
          stops_(std::move(stops)),
          id_(std::move(id)),
          kind_(kind),
          startMs_(std::clamp(startMs, 0.0, durationMs)),
          firstMs_(durationMs - startMs_),
          repeatMs_(kind == SoundKind::Music ? durationMs : firstMs_),
          repetitions_(std::max(repetitions, 1)),
          startedAt_(clock.nowMs()) {}

    // The first pass runs from the start position to the end; later ones restart at 0 for music
    // and at the start position for a cue. For 1000 ms played twice from 300, at 900 ms after the
    // start music is at 0 + (900 - 700) = 200 and a cue at 300 + 200 = 500.
    double position() const override {
        double elapsed = std::min(clock_.nowMs(), endedAt_) - startedAt_;
        if (elapsed >= lengthMs()) return startMs_ + firstMs_;
        if (elapsed < firstMs_ || repeatMs_ <= 0) return startMs_ + elapsed;
        double repeatStart = kind_ == SoundKind::Music ? 0 : startMs_;
        return repeatStart + std::fmod(elapsed - firstMs_, repeatMs_);
    }
    void stop() override {
        if (!playing()) return;
        endedAt_ = clock_.nowMs();
        dropEnd();
        stops_->push_back(id_);
    }
    bool playing() const override { return endedAt_ == kPlaying; }

    const std::string& id() const { return id_; }
    SoundKind kind() const { return kind_; }
    // Ends the channel when its time has come; true when it did.
    bool endIfDue() {
        double now = clock_.nowMs();
        if (!playing() || now - startedAt_ < lengthMs()) return false;
        endedAt_ = startedAt_ + lengthMs();
        return true;
    }
    void reportEnd() { fireEnd(); }

private:
    static constexpr double kPlaying = INFINITY;
    double lengthMs() const { return firstMs_ + repeatMs_ * (repetitions_ - 1); }

    const Clock& clock_;
    std::shared_ptr<std::vector<std::string>> stops_;
    std::string id_;
    SoundKind kind_;
    // The order of these three matters: `firstMs_` is initialised from `startMs_`, and `repeatMs_`
    // from `firstMs_`.
    double startMs_;
    double firstMs_;
    double repeatMs_;
    int repetitions_;
    double startedAt_;
    double endedAt_ = kPlaying;
};

RecordingSound::RecordingSound(const Clock& clock)
    : clock_(clock), stops_(std::make_shared<std::vector<std::string>>()) {}

RecordingSound::~RecordingSound() = default;

bool RecordingSound::add(const std::string& id, const std::string& file, SoundKind kind) {
    auto duration = OggInfo::durationMs(file);
    sounds_[id] = Entry{duration.value_or(0), kind};
    return duration.has_value();
}

void RecordingSound::setDuration(const std::string& id, double ms, SoundKind kind) {
    // `ms` must not be negative: a channel clamps its start to between 0 and this length.
    sounds_[id] = Entry{ms, kind};
}

std::shared_ptr<SoundChannel> RecordingSound::play(const std::string& id, double startMs,
                                                   int repetitions, double volume) {
    plays_.push_back(Play{id, startMs, repetitions, volume});
    auto found = sounds_.find(id);
    // An unknown id becomes a cue of zero length, which the next update() ends.
    Entry entry = found == sounds_.end() ? Entry{0, SoundKind::Cue} : found->second;
    if (entry.kind == SoundKind::Music) {
        for (auto& channel : channels_) {
            // Stopped channels stay listed until update() erases them; stopping one again does
            // nothing.
            if (channel->kind() == SoundKind::Music) channel->stop();
        }
    }
    auto channel = std::make_shared<Channel>(clock_, stops_, id, entry.kind, startMs, repetitions,
                                             entry.durationMs);
    channels_.push_back(channel);
    return channel;
}

void RecordingSound::stopAll() {
    for (auto& channel : channels_) channel->stop();
    channels_.clear();
}

void RecordingSound::update() {
    // Shared pointers keep the ended channels alive for reportEnd() after they leave `channels_`.
    std::vector<std::shared_ptr<Channel>> ended;
    for (auto& channel : channels_) {
        if (channel->endIfDue()) ended.push_back(channel);
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing(); });
    // Callbacks may start or stop sounds: they run once the list is settled.
    for (auto& channel : ended) channel->reportEnd();
}

std::vector<RecordingSound::Play> RecordingSound::takePlays() { return std::exchange(plays_, {}); }

std::size_t RecordingSound::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(channels_.begin(), channels_.end(),
                      [](const auto& channel) { return channel->playing(); }));
}

}  // namespace engine
