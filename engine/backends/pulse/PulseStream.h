// One playback stream on the PulseAudio server, written ahead by the mixer. The stream asks for a
// long target length, so the server asks for more only every 50 ms (not every buffer); a sound that
// starts or stops rewrites the queued tail from just after what is being heard (the server
// rewinds its sink for it), so it is heard within a few milliseconds and not after the queue.
// The mixer is shared with the server's thread: every call but open() and close() is made with
// the stream locked (Lock).
#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PulseStream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kTargetMs = 200;  // queued on the server
    static constexpr int kRequestMs = 50;  // the least the server asks for at once
    // How far after the heard frame a rewrite begins: the time the server takes to take it.
    static constexpr int kRewriteMarginMs = 12;

    // Writes `count` frames of the timeline from `frame` into `out`; runs on the server's thread
    // with the stream locked.
    using Fill = std::function<void(long long frame, int count, std::int16_t* out)>;

    class Lock {
    public:
        explicit Lock(PulseStream& stream);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    PulseStream(std::string clientName, Fill fill);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Connects to the server and starts a corked stream, its timeline at 0; false, with a message
    // on stderr, when no server answers.
    bool open();
    void close();
    bool isOpen() const { return stream_ != nullptr; }
    // Whether the open stream was lost (the server went away or dropped it).
    bool lost();

    // The first frame a sound starting now can be put on.
    long long soonestFrame() const;
    // Mixes the queued frames from `frame` on again and hands them to the server in place of
    // what it had.
    void rewriteFrom(long long frame);
    void setCorked(bool corked);
    bool corked() const { return corked_; }
    // The frame being heard, when the server has said.
    std::optional<long long> heardFrame() const;
    // Asks the server for a fresh report of what it plays.
    void askForTiming();
    // The end of what was handed to the server.
    long long writtenEnd() const { return written_; }

    // Where a sound starting now goes on the timeline: just after the heard frame (the queued
    // frames from there on are rewritten), and at the end of what was written while the server
    // has not yet said what it plays or has played all of it.
    static long long startFrame(std::optional<long long> heard, long long written, int margin);

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    // Waits on the server's thread (locked) until `ready` or a failure of the connection.
    bool waitFor(const std::function<bool()>& ready);
    // Makes the context and the stream (locked); false when either fails.
    bool connect();
    void write(long long frame, int count, pa_seek_mode_t mode);
    void release();

    std::string clientName_;
    Fill fill_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    long long written_ = 0;
    bool corked_ = true;
    std::vector<std::int16_t> buffer_;
};

}  // namespace engine
