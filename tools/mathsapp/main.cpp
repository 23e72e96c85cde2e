// mathsapp: the game in a window (full screen on phones).
#include <cstdio>
#include <stdexcept>

#include "MathsApp.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlServices.h"

int main(int, char**) {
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
