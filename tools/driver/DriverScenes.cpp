#include "DriverScenes.h"

#include "demo/DemoScene.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"

namespace {
// The engine's own demo: tinted, semi-transparent and turned pictures, a flip-book, a tween.
void showDemo(engine::HeadlessHost& host) {
    host.stage().addChild(std::make_unique<demo::DemoScene>(host.app(), host.renderer()));
}
}  // namespace

const std::map<std::string, DriverScene>& driverScenes() {
    static const std::map<std::string, DriverScene> scenes = {
        {"demo", showDemo},
    };
    return scenes;
}
