// The game in a web page: the SDL host on the page's canvas, the platform services with the
// store in the folder the page keeps in IndexedDB, and the loop handed to the browser. The page
// reaches the game through the functions below.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <stdexcept>

#include "WebGame.h"
#include "engine/backends/sdl/SdlInstallation.h"
#include "utils/AssetRoot.h"

namespace {
void pushEvent(SDL_Event event) {
    // The loop, asleep or not, takes it on its next turn.
    SDL_PushEvent(&event);
}
}  // namespace

extern "C" {

// The system's back gesture, which the page turns from a step back in its history.
EMSCRIPTEN_KEEPALIVE void pindo_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    pushEvent(event);
}

// The page went to the background (hidden, left) or came back.
EMSCRIPTEN_KEEPALIVE void pindo_focus(int focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    pushEvent(event);
}
}

int main() {
    engine::SdlInstallation installation(engine::SdlInstallation::StartFailures::StandardErrorOnly);
    if (!AssetRoot::locate()) return 1;
    try {
        // Kept for the page's life: the browser's loop never returns here.
        auto* game = new WebGame{};
        game->host = std::make_unique<engine::SdlHost>("Pindo maths");
        game->services =
            std::make_unique<engine::SdlServices>(game->host->app().clock(), "Pindo", "MathsApp");
        game->game = std::make_unique<MathsApp>(game->host->app());
        game->loop = std::make_unique<engine::BrowserMainLoop>(*game->host);
        WebGame::current = game;
        game->loop->run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pindo maths cannot start: %s\n", error.what());
        return 1;
    }
}
