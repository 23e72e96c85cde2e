/*
 * Keeps a PulseAudio playback stream filled from a callback, on a timeline where frame 0 is the
 * stream's first byte. The server asks for data through onWrite(), which appends at written_;
 * rewriteFrom() replaces queued frames up to that same end. fill_ therefore runs on the loop
 * thread or on the caller's, and the loop's lock keeps the two apart. open() builds loop, context
 * and stream in that order, and release() takes them down.
 */
#include "engine/backends/pulse/PulseStream.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
constexpr std::uint32_t kFrameBytes = sizeof(std::int16_t);

// 200 ms are 17640 bytes: 8820 frames of 2 bytes.
std::uint32_t bytesFor(int ms) {
    return static_cast<std::uint32_t>(kFrameBytes * ms * PulseStream::kRate / 1000);
}

bool failed(pa_context_state_t state) {
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}
bool failed(pa_stream_state_t state) {
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}
}  // namespace

// With no loop, as before open() or after close(), this locks nothing, so callers need not check
// first.
PulseStream::Lock::Lock(PulseStream& stream) : loop_(stream.loop_) {
    if (loop_) pa_threaded_mainloop_lock(loop_);
}

PulseStream::Lock::~Lock() {
    if (loop_) pa_threaded_mainloop_unlock(loop_);
}

PulseStream::PulseStream(std::string clientName, Fill fill)
    : clientName_(std::move(clientName)), fill_(std::move(fill)) {}

PulseStream::~PulseStream() { close(); }

// Wakes waitFor(), which then looks at the state itself.
void PulseStream::onContextState(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseStream*>(self)->loop_, 0);
}

void PulseStream::onStreamState(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseStream*>(self)->loop_, 0);
}

void PulseStream::onWrite(pa_stream*, std::size_t bytes, void* self) {
    auto& stream = *static_cast<PulseStream*>(self);
    // Relative to the write position, which is written_ in bytes, so the new frames follow the
    // last ones.
    stream.write(stream.written_, static_cast<int>(bytes / kFrameBytes), PA_SEEK_RELATIVE);
}

// Needs the lock held: the wait gives it up while sleeping, so the callbacks can run, and takes it
// back. The condition is tested again after each wake, since a signal tells only that some state
// changed.
bool PulseStream::waitFor(const std::function<bool()>& ready) {
    while (!ready()) {
        if (failed(pa_context_get_state(context_))) return false;
        if (stream_ && failed(pa_stream_get_state(stream_))) return false;
        pa_threaded_mainloop_wait(loop_);
    }
    return true;
}

bool PulseStream::open() {
    if (isOpen()) return true;
    loop_ = pa_threaded_mainloop_new();
    bool connected = loop_ && pa_threaded_mainloop_start(loop_) == 0 && connect();
    // connect() has let go of its lock by now, as release() requires.
    if (!connected) release();
    return connected;
}

bool PulseStream::connect() {
    Lock lock(*this);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), clientName_.c_str());
    pa_context_set_state_callback(context_, onContextState, this);
    // NOAUTOSPAWN: where no server runs, none is started.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) != 0 ||
        !waitFor([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; })) {
        std::fprintf(stderr, "sound: no PulseAudio server: %s\n",
                     pa_strerror(pa_context_errno(context_)));
        return false;
    }
    const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
    stream_ = pa_stream_new(context_, "sound", &spec, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, onStreamState, this);
    pa_stream_set_write_callback(stream_, onWrite, this);
    // A value of -1 leaves the choice to the server; only the target length and the smallest
    // request are set.
    const pa_buffer_attr attr{static_cast<std::uint32_t>(-1), bytesFor(kTargetMs),
                              static_cast<std::uint32_t>(-1), bytesFor(kRequestMs),
                              static_cast<std::uint32_t>(-1)};
    auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
    // Set before connecting, because the server may ask for data while waitFor() sleeps. The
    // stream is connected without the corked flag, so it starts running.
    written_ = 0;
    corked_ = false;
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) != 0 ||
        !waitFor([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; })) {
        std::fprintf(stderr, "sound: the PulseAudio server refused a stream: %s\n",
                     pa_strerror(pa_context_errno(context_)));
        return false;
    }
    return true;
}

// The thread is stopped first, so no callback can meet a half-released stream; the loop is freed
// last, because context and stream use it. Each part may be missing, which lets this clean up
// after a failed open() or run twice.
void PulseStream::release() {
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

void PulseStream::close() { release(); }

// A lost stream still counts as open until close() is called.
bool PulseStream::lost() {
    if (!stream_) return false;
    Lock lock(*this);
    return pa_stream_get_state(stream_) != PA_STREAM_READY;
}

void PulseStream::write(long long frame, int count, pa_seek_mode_t mode) {
    if (count <= 0) return;
    buffer_.resize(static_cast<std::size_t>(count));
    fill_(frame, count, buffer_.data());
    std::int64_t offset = mode == PA_SEEK_ABSOLUTE ? frame * kFrameBytes : 0;
    if (pa_stream_write(stream_, buffer_.data(), buffer_.size() * kFrameBytes, nullptr, offset,
                        mode) == 0) {
        // Moves on only when the data was accepted. After a rewrite it comes out unchanged, as
        // frame + count is the old end.
        written_ = frame + count;
    }
}

// A frame at or past the end needs no rewrite: the server's next request will mix it.
void PulseStream::rewriteFrom(long long frame) {
    if (!stream_ || frame >= written_) return;
    write(frame, static_cast<int>(written_ - frame), PA_SEEK_ABSOLUTE);
}

std::optional<long long> PulseStream::heardFrame() const {
    // From the server's last report, carried on by the time since while the stream plays
    // (libpulse's own interpolation runs on while a stream starts corked, and never goes back).
    const pa_timing_info* timing = stream_ ? pa_stream_get_timing_info(stream_) : nullptr;
    if (!timing || timing->read_index_corrupt) return std::nullopt;
    // Frames the server has read, less those still waiting in the sink: 88200 bytes are 44100
    // frames, and 20000 µs in the sink take off 882, leaving 43218. A report 10 ms old then adds
    // 441.
    double frames = static_cast<double>(timing->read_index) / kFrameBytes -
                    static_cast<double>(timing->sink_usec) * kRate / 1e6;
    if (timing->playing && !corked_) {
        timeval now{};
        pa_gettimeofday(&now);
        frames += static_cast<double>(pa_timeval_diff(&now, &timing->timestamp)) * kRate / 1e6;
    }
    return std::clamp(static_cast<long long>(frames), 0LL, written_);
}

// With a margin of 529 frames, heard 10000 and written 18000 give 10529; with only 10200 written
// it is 10200, so no gap is left.
long long PulseStream::startFrame(std::optional<long long> heard, long long written, int margin) {
    if (!heard) return written;
    return std::min(*heard + margin, written);
}

long long PulseStream::soonestFrame() const {
    return startFrame(heardFrame(), written_, kRate * kRewriteMarginMs / 1000);
}

void PulseStream::askForTiming() {
    if (!stream_) return;
    if (pa_operation* operation = pa_stream_update_timing_info(stream_, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
}

void PulseStream::setCorked(bool corked) {
    if (!stream_ || corked == corked_) return;
    if (pa_operation* operation = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr)) {
        pa_operation_unref(operation);
        // Set once the request is sent, without waiting for the server; heardFrame() stops
        // counting on from then.
        corked_ = corked;
    }
}

}  // namespace engine
