// mathsapp: the game in a window (full screen on phones). The game itself takes no options; the
// desktop binary answers --help and --version and refuses anything else, without starting.
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "MathsApp.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlInstallation.h"
#include "engine/backends/sdl/SdlServices.h"
#include "utils/Analytics.h"
#include "utils/AssetRoot.h"

namespace {
constexpr const char* kUsage =
    "usage: mathsapp [--help | --version]\n"
    "Starts Pindo maths, a maths practice game for young children. Progress is kept in the\n"
    "app's preference folder; one copy of the game runs at a time.\n";

// The exit status when the arguments end the run, or -1 to start the game.
int answerArguments(int argc, char** argv) {
    if (argc == 1) return -1;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("mathsapp %s\n", Analytics::VERSION);
        return 0;
    }
    std::fprintf(stderr, "mathsapp: unknown argument \"%s\"\n%s", argv[1], kUsage);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (int status = answerArguments(argc, argv); status >= 0) return status;
    engine::SdlInstallation installation;
    // Without its pictures the game would open on a blank screen: it says why and stops instead.
    if (!AssetRoot::locate()) return 1;
    try {
        engine::SdlHost host("Pindo maths");
        engine::SdlServices services(host.app().clock(), "Pindo", "MathsApp");
        MathsApp game(host.app());
        return host.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mathsapp: %s\n", error.what());
        return 1;
    }
}
