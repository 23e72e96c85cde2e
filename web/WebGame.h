// What the page's game holds for its whole life, reachable from the functions the page calls.
#pragma once

#include <memory>

#include "MathsApp.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlServices.h"
#include "engine/backends/sdl/web/BrowserMainLoop.h"

struct WebGame {
    std::unique_ptr<engine::SdlHost> host;
    std::unique_ptr<engine::SdlServices> services;
    std::unique_ptr<MathsApp> game;
    std::unique_ptr<engine::BrowserMainLoop> loop;

    // The page's one game, once it has started.
    static inline WebGame* current = nullptr;
};
