// The game's way to the analytics service (engine::services().analytics): initialisation with
// the deployment's identifier and key, and the usage events.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

class Analytics {
public:
    static constexpr const char* VERSION = "0.1.0";

    Analytics() = delete;

    // Makes `CustomPlayer` the player record type, starts the service, then copies the player
    // document into the player record.
    static void init();
    // One event; `properties` is an object, a text ("Logging" sends the log text itself) or none.
    // Without a service the event is dropped.
    static void send(const std::string& name, const nlohmann::json& properties = nullptr);
};
