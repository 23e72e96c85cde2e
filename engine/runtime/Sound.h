// Sound playback by id: short cues decoded into memory, music streamed from its file. Ends of
// sounds are reported on the main thread from update(); without an audio device everything plays
// in silence (with the same timing where the implementation can), never failing.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/SoundChannel.h"

namespace engine {

enum class SoundKind {
    Cue,    // decoded once, many instances may play together
    Music,  // streamed; a new music stops the music playing before it
};

class Sound {
public:
    virtual ~Sound() = default;

    // Makes the packaged file (Ogg Vorbis) at `file` playable as `id`, replacing an earlier
    // registration. False, with a message on stderr, when the file cannot be used; the id then
    // plays as silence of no length.
    virtual bool add(const std::string& id, const std::string& file, SoundKind kind) = 0;
    // Plays `id` from `startMs` into it, `repetitions` times (0 and 1 play it once; a cue starts
    // each repetition again at `startMs`, music from its beginning), at `volume` from 0 to 1.
    // Never null: an unknown id gives a channel that ends at the next update().
    virtual std::shared_ptr<SoundChannel> play(const std::string& id, double startMs = 0,
                                               int repetitions = 1, double volume = 1) = 0;
    // Stops every channel (no end callbacks).
    virtual void stopAll() = 0;
    // Called once per frame on the main thread: delivers the ends of sounds that finished.
    virtual void update() = 0;
};

}  // namespace engine
