// A sound service for tests and the headless driver: plays nothing, records every call, and ends
// each channel when its duration has passed on the given clock (durations read from the Ogg files
// or set by the test; an id without one lasts no time), so end callbacks arrive as on a device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Sound.h"

namespace engine {

class Clock;

class RecordingSound final : public Sound {
public:
    struct Play {
        std::string id;
        double startMs;
        int repetitions;
        double volume;
    };

    // `clock` must outlive the service and its channels.
    explicit RecordingSound(const Clock& clock);
    ~RecordingSound() override;

    bool add(const std::string& id, const std::string& file, SoundKind kind) override;
    std::shared_ptr<SoundChannel> play(const std::string& id, double startMs = 0,
                                       int repetitions = 1, double volume = 1) override;
    void stopAll() override;
    void update() override;

    // Sets the length of one repetition of `id`, for sounds without a file.
    void setDuration(const std::string& id, double ms, SoundKind kind = SoundKind::Cue);
    // Every play since the start (or the last takePlays), oldest first.
    const std::vector<Play>& plays() const { return plays_; }
    std::vector<Play> takePlays();
    // The ids of channels stopped by stop() or stopAll(), or replaced as music, oldest first.
    const std::vector<std::string>& stops() const { return *stops_; }
    // Channels still playing.
    std::size_t playingCount() const;

private:
    class Channel;
    struct Entry {
        double durationMs;
        SoundKind kind;
    };

    const Clock& clock_;
    std::map<std::string, Entry> sounds_;
    std::vector<Play> plays_;
    std::shared_ptr<std::vector<std::string>> stops_;
    std::vector<std::shared_ptr<Channel>> channels_;
};

}  // namespace engine
