#include "engine/backends/sdl/MainLoopWake.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Uint32 wakeOnce(Uint32, void*) {
    wakeMainLoop();
    return 0;
}
}  // namespace

void wakeMainLoop() {
    // Any event ends the loop's wait; the loop ignores this one.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void wakeMainLoopAfter(double ms) {
    auto delay = static_cast<Uint32>(std::clamp(std::ceil(ms), 1.0, 1e9));
    SDL_AddTimer(delay, wakeOnce, nullptr);
}

}  // namespace engine
