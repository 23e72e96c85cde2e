// mathsapp-driver: runs the app headless on virtual time and takes commands, one a line, from a
// file or standard input, answering each with one line of JSON (see README.md).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "DriverApp.h"
#include "engine/backends/sdl/SdlInstallation.h"
#include "engine/runtime/SystemClock.h"
#include "utils/AssetRoot.h"

namespace {
constexpr const char* kUsage =
    "usage: mathsapp-driver [--size WxH] [--dpi N] [--seed N] [--now ISO-TIME] [--store DIR] "
    "[--scene NAME] [COMMAND-FILE]\n";

int drive(const engine::DriverOptions& options) {
    // The command file is opened first: a run that could read no commands starts nothing.
    std::ifstream script;
    std::error_code error;
    if (!options.script.empty() && !std::filesystem::is_directory(options.script, error)) {
        script.open(options.script);
    }
    if (!options.script.empty() && !script.is_open()) {
        std::fprintf(stderr, "mathsapp-driver: cannot read %s\n", options.script.c_str());
        return 2;
    }
    engine::HeadlessHost host(options.width, options.height,
                              options.nowMs.value_or(engine::SystemClock().wallMs()));
    engine::Driver driver(host);
    std::unique_ptr<DriverApp> app = installDriverApp(host, options, driver);
    return driver.run(options.script.empty() ? std::cin : script, std::cout);
}
}  // namespace

int main(int argc, char** argv) {
    engine::DriverOptions options;
    try {
        options = engine::DriverOptions::parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "mathsapp-driver: %s\n%s", error.what(), kUsage);
        return 2;
    }
    engine::SdlInstallation installation(engine::SdlInstallation::StartFailures::StandardErrorOnly);
    if (!AssetRoot::locate()) return 1;
    try {
        return drive(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mathsapp-driver: %s\n", error.what());
        return 1;
    }
}
