#include "engine/backends/sdl/web/BrowserMainLoop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>

#include "engine/backends/sdl/SdlHost.h"

namespace engine {

BrowserMainLoop::BrowserMainLoop(SdlHost& host) : host_(host) {}

void BrowserMainLoop::run() {
    // Every event SDL takes from the page wakes the loop, whoever sends it.
    SDL_AddEventWatch(onEvent, this);
    // 0: at the browser's animation frames; the last argument leaves this function for good.
    emscripten_set_main_loop_arg(turnOnce, this, 0, 1);
    std::abort();
}

void BrowserMainLoop::turnOnce(void* self) {
    auto& loop = *static_cast<BrowserMainLoop*>(self);
    std::optional<double> delay = loop.host_.turn();
    if (loop.host_.app().nativeStage().exitRequested()) {
        loop.leave();
        return;
    }
    // An event sent during the turn (a sound's end, a wake-up) is taken by the next one.
    bool waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (!waiting && (!delay || *delay > 0)) loop.rest(delay);
}

void BrowserMainLoop::rest(std::optional<double> delayMs) {
    emscripten_pause_main_loop();
    asleep_ = true;
    if (timeout_ != 0) emscripten_clear_timeout(timeout_);
    timeout_ = delayMs ? emscripten_set_timeout(onTimeout, *delayMs, this) : 0;
}

void BrowserMainLoop::leave() {
    emscripten_cancel_main_loop();
    SDL_DelEventWatch(onEvent, this);
    if (timeout_ != 0) emscripten_clear_timeout(timeout_);
    timeout_ = 0;
    // A page cannot end itself: it is told, and closes or says the game has ended.
    EM_ASM({
        if (Module.onLeave) Module.onLeave();
    });
}

int BrowserMainLoop::onEvent(void* self, SDL_Event*) {
    static_cast<BrowserMainLoop*>(self)->wake();
    return 0;
}

void BrowserMainLoop::onTimeout(void* self) {
    auto& loop = *static_cast<BrowserMainLoop*>(self);
    loop.timeout_ = 0;
    loop.wake();
}

void BrowserMainLoop::wake() {
    if (!asleep_) return;
    asleep_ = false;
    if (timeout_ != 0) {
        emscripten_clear_timeout(timeout_);
        timeout_ = 0;
    }
    host_.app().wake();
    emscripten_resume_main_loop();
}

}  // namespace engine
