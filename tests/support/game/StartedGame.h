// The whole game started on the headless host, as the driver runs it: a memory store, recorded
// sound and analytics, and a device of a chosen density.
#pragma once

#include <memory>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"

struct StartedGame {
    explicit StartedGame(double dpi = 320)
        : services(host.clock(), options(dpi)), game(std::make_unique<MathsApp>(host.app())) {}

    static engine::HeadlessServiceOptions options(double dpi) {
        engine::HeadlessServiceOptions options;
        options.dpi = dpi;
        return options;
    }

    engine::HeadlessHost host{720, 1280, 1798000000000};
    engine::HeadlessServices services;
    std::unique_ptr<MathsApp> game;
};
