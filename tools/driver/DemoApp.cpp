// Until the game has screens of its own, the driver shows the demo scene.
#include "DriverApp.h"
#include "demo/DemoScene.h"
#include "engine/backends/sdl/SdlRenderer.h"

namespace {
class DemoApp final : public DriverApp {};
}  // namespace

std::unique_ptr<DriverApp> installDriverApp(engine::HeadlessHost& host,
                                            const engine::DriverOptions&, engine::Driver&) {
    host.stage().addChild(std::make_unique<demo::DemoScene>(host.app(), host.renderer()));
    return std::make_unique<DemoApp>();
}
