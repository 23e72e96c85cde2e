// Sound straight on a PulseAudio server, mixed by the program: cues decoded into memory on their
// first play, music decoded as it plays. The stream asks for a fifth of a second of queue, so the
// server takes data only every 50 ms, and a sound that starts or stops rewrites the queue just
// after what is heard (PulseStream). While nothing plays the stream is corked (paused on the
// server), and after a spell of silence it is closed; the next sound opens it again. Positions and
// ends follow the clock from the moment play() is called, as heard; update() delivers the ends.
// Where no server answers any more, sounds play as silence of their real length, and the next one
// asks the server again (a desktop may restart its sound server).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/pulse/DecodedSound.h"
#include "engine/backends/pulse/PulseStream.h"
#include "engine/backends/pulse/SoundMixer.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Sound.h"

namespace engine {

class PulseSound final : public Sound {
public:
    // Connects to the server (see connected()); the stream closes once nothing has played for
    // `closeAfterMs`.
    explicit PulseSound(std::string clientName, double closeAfterMs = 2000);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    bool add(const std::string& id, const std::string& file, SoundKind kind) override;
    std::shared_ptr<SoundChannel> play(const std::string& id, double startMs = 0,
                                       int repetitions = 1, double volume = 1) override;
    void stopAll() override;
    void update() override;

    // Whether a server answered when the sound was made.
    bool connected() const { return connected_; }
    // Whether the stream is on the server, and whether it plays there (not corked).
    bool streamOpen() const { return stream_.isOpen(); }
    bool streamRunning() const { return stream_.isOpen() && !stream_.corked(); }
    double durationMs(const std::string& id) const;
    bool decoded(const std::string& id) const;

private:
    class Channel;
    struct Entry {
        SoundKind kind;
        std::string file;
        double durationMs = 0;
        std::shared_ptr<DecodedSound> decoded;
        bool undecodable = false;
    };

    std::shared_ptr<SoundSource> sourceFor(Entry& entry);
    // Puts the source on the timeline now; the voice's number, or 0 when nothing can play it.
    int startVoice(std::shared_ptr<SoundSource> source, double startMs, int repetitions,
                   double volume, SoundKind kind);
    void stopVoice(int voice);
    // Corks the stream once what was queued has been heard, and closes it after the spell.
    void restWhenSilent();
    void corkOnceHeard();
    // Closes the stream; the next sound opens it again, on a timeline from 0.
    void close();

    SoundMixer mixer_;
    PulseStream stream_;
    bool connected_ = false;
    double closeAfterMs_;
    double silentSinceMs_ = -1;  // corked since
    double quietSinceMs_ = -1;   // nothing playing since, the stream not yet corked
    std::map<std::string, Entry> sounds_;
    std::vector<std::shared_ptr<Channel>> active_;
    Lifetime life_;
};

}  // namespace engine
