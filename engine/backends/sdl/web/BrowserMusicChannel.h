// One play of a music through the page's music player (web/MusicPlayer.js). Its position and
// its end come from the clock, as the mixer's music does; the player is told to stop when the
// channel stops or its time is up, so the two never drift apart for long.
#pragma once

#include "engine/runtime/SoundChannel.h"

namespace engine {

class BrowserMusicChannel final : public SoundChannel {
public:
    struct Timing {
        double startMs;
        double firstMs;   // length of the first repetition
        double repeatMs;  // length of each later one, which starts at the beginning
        int repetitions;
    };

    // `handle` names the play in the page's player; 0 plays nothing (silence of the same length).
    BrowserMusicChannel(int handle, Timing timing);

    double position() const override;
    void stop() override;
    bool playing() const override { return playing_; }

    double lengthMs() const;
    // Ends the channel when its time is up; true when it did, its end still to be reported.
    bool endIfTimeIsUp();
    void reportEnd() { fireEnd(); }

private:
    void finish(bool byItself);

    int handle_;
    Timing timing_;
    double startedAt_;
    double endedAt_ = 0;
    bool playing_ = true;
};

}  // namespace engine
