// The game on the driver: headless services, the entry object, and the commands that show what
// the game holds (state, sounds, events).
#include <stdexcept>
#include <utility>

#include "DriverApp.h"
#include "DriverScenes.h"
#include "GameState.h"
#include "MathsApp.h"
#include "engine/backends/headless/HeadlessServices.h"

namespace {

engine::HeadlessServiceOptions serviceOptions(const engine::DriverOptions& options) {
    engine::HeadlessServiceOptions services;
    services.storeFolder = options.store;
    services.dpi = options.dpi;
    // Runs that give no seed all use 1.
    services.seed = options.seed.value_or(1);
    return services;
}

class GameDriverApp final : public DriverApp {
public:
    GameDriverApp(engine::HeadlessHost& host, const engine::DriverOptions& options,
                  engine::Driver& driver)
        : _services(host.clock(), serviceOptions(options)), _game(host.app()) {
        // The commands capture `this`, so the object must stay alive and at its address for as
        // long as the driver may call them. Handing on the unique_ptr does not move the object.
        driver.addCommand("state", [this](const auto& args) {
            engine::Driver::expectCount(args, 0, "state");
            return state();
        });
        driver.addCommand("sounds", [this](const auto& args) {
            engine::Driver::expectCount(args, 0, "sounds");
            return sounds();
        });
        driver.addCommand("events", [this](const auto& args) {
            engine::Driver::expectCount(args, 0, "events");
            return events();
        });
    }

private:
    nlohmann::json state() { return GameState::describe(_game, _services.store()); }

    nlohmann::json sounds() {
        // Parallel arrays: volumes[i] belongs to sounds[i]. Starting them as arrays makes the
        // answer [] rather than null when nothing was played.
        nlohmann::json played = nlohmann::json::array();
        nlohmann::json volumes = nlohmann::json::array();
        for (const auto& play : _services.sound().takePlays()) {
            played.push_back(play.id);
            volumes.push_back(play.volume);
        }
        return {{"sounds", played}, {"volumes", volumes}};
    }

    nlohmann::json events() {
        nlohmann::json sent = nlohmann::json::array();
        for (const auto& event : _services.analytics().takeEvents()) {
            sent.push_back({{"name", event.name}, {"properties", event.properties}});
        }
        return {{"events", sent}};
    }

    // Must stay declared before `_game`: members are built in this order and destroyed in reverse,
    // so the services exist before the game's constructor runs and outlast the game.
    engine::HeadlessServices _services;
    MathsApp _game;
};

}  // namespace

// The game is built first, and a scene named in the options is then put on the same host. An empty
// scene name shows the game alone; an unknown one throws std::invalid_argument.
std::unique_ptr<DriverApp> installDriverApp(engine::HeadlessHost& host,
                                            const engine::DriverOptions& options,
                                            engine::Driver& driver) {
    auto app = std::make_unique<GameDriverApp>(host, options, driver);
    if (!options.scene.empty()) {
        // driverScenes() returns a reference to one static map, so this iterator can be compared
        // with the end() of a second call.
        auto scene = driverScenes().find(options.scene);
        if (scene == driverScenes().end()) {
            throw std::invalid_argument("there is no scene \"" + options.scene + "\"");
        }
        scene->second(host);
    }
    return app;
}
