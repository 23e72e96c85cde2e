// What the driver runs: the app's part of the driver, kept out of the engine. It builds the
// app's root on the host's stage and adds the app's own commands.
#pragma once

#include <memory>

#include "engine/backends/headless/Driver.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/backends/headless/HeadlessHost.h"

// Whatever the app keeps alive for the driver's run (services, single instances).
class DriverApp {
public:
    virtual ~DriverApp() = default;
};

// Builds the app on `host` with `options` and registers its commands on `driver`.
std::unique_ptr<DriverApp> installDriverApp(engine::HeadlessHost& host,
                                            const engine::DriverOptions& options,
                                            engine::Driver& driver);
