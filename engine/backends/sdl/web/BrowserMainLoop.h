// The main loop of a web page, which belongs to the browser: one turn of the SdlHost per
// animation frame while anything moves, and none at all while nothing changes, until input
// arrives (any SDL event) or the next timer or animation step is due. When the game asks to end,
// the loop stops and tells the page (Module.onLeave).
#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

class SdlHost;

class BrowserMainLoop {
public:
    // `host` must live as long as the page.
    explicit BrowserMainLoop(SdlHost& host);
    BrowserMainLoop(const BrowserMainLoop&) = delete;
    BrowserMainLoop& operator=(const BrowserMainLoop&) = delete;

    // Hands the loop to the browser and leaves the calling function for good without unwinding
    // it: what it holds lives on with the page.
    [[noreturn]] void run();

private:
    static void turnOnce(void* self);
    static int onEvent(void* self, SDL_Event* event);
    static void onTimeout(void* self);
    void rest(std::optional<double> delayMs);
    // The game asked to end (the exit confirmation's "quit"): no more turns.
    void leave();
    void wake();

    SdlHost& host_;
    bool asleep_ = false;
    long timeout_ = 0;
};

}  // namespace engine
