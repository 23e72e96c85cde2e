// The whole game started on the headless host, as the driver runs it: a memory store, recorded
// sound and analytics, and a device of a chosen density.
#pragma once

#include <memory>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"

struct StartedGame {
    explicit StartedGame(double dpi = 320, int nativeWidth = 720, int nativeHeight = 1280)
        : host(nativeWidth, nativeHeight, 1798000000000),
          services(host.clock(), options(dpi)),
          game(std::make_unique<MathsApp>(host.app())) {}

    static engine::HeadlessServiceOptions options(double dpi) {
        engine::HeadlessServiceOptions options;
        options.dpi = dpi;
        return options;
    }

    engine::HeadlessHost host;
    engine::HeadlessServices services;
    std::unique_ptr<MathsApp> game;
};
