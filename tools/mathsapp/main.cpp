// mathsapp: the app in a window (full screen on phones). Until the game has screens of its own
// it shows the demo scene.
#include <cstdio>
#include <stdexcept>

#include "demo/DemoScene.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlRenderer.h"

int main(int, char**) {
    try {
        engine::SdlHost host("Pindo maths");
        host.app().stage().addChild(std::make_unique<demo::DemoScene>(host.app(), host.renderer()));
        return host.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mathsapp: %s\n", error.what());
        return 1;
    }
}
