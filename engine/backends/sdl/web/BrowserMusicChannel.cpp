/*
 * Times one play of a music by SDL's millisecond clock. The constructor notes the start,
 * position() and endIfTimeIsUp() measure from it, and both ways of ending go through finish(),
 * which freezes the position and silences the page's player.
 */
#include "engine/backends/sdl/web/BrowserMusicChannel.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
double nowMs() { return static_cast<double>(SDL_GetTicks64()); }

void stopInPage(int handle) {
    if (handle != 0) EM_ASM({ Module.pindoMusic.stop($0); }, handle);
}
}  // namespace

BrowserMusicChannel::BrowserMusicChannel(int handle, Timing timing)
    : handle_(handle), timing_(timing), startedAt_(nowMs()) {}

double BrowserMusicChannel::lengthMs() const {
    return timing_.firstMs + timing_.repeatMs * std::max(timing_.repetitions - 1, 0);
}

// With startMs 10000, firstMs 50000, repeatMs 60000 and two repetitions, 80000 ms elapsed is 30000
// ms into the second. At 110000, the full length, the modulo would give 0, so the end is answered
// first.
double BrowserMusicChannel::position() const {
    double elapsed = (playing_ ? nowMs() : endedAt_) - startedAt_;
    if (elapsed >= lengthMs()) return timing_.startMs + timing_.firstMs;
    if (elapsed < timing_.firstMs || timing_.repeatMs <= 0) return timing_.startMs + elapsed;
    return std::fmod(elapsed - timing_.firstMs, timing_.repeatMs);
}

void BrowserMusicChannel::stop() {
    if (!playing_) return;
    finish(false);
    dropEnd();
}

bool BrowserMusicChannel::endIfTimeIsUp() {
    if (!playing_ || nowMs() - startedAt_ < lengthMs()) return false;
    finish(true);
    return true;
}

// A music that ended by itself is at its end, whatever the clock says.
void BrowserMusicChannel::finish(bool byItself) {
    endedAt_ = byItself ? startedAt_ + lengthMs() : std::min(nowMs(), startedAt_ + lengthMs());
    playing_ = false;
    stopInPage(handle_);
}

}  // namespace engine
