// Test scenes the driver can show over the started game (`--scene NAME`), for controls and
// pictures that no screen of the game shows yet.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class HeadlessHost;
}

using DriverScene = std::function<void(engine::HeadlessHost& host)>;

// Every scene by name.
const std::map<std::string, DriverScene>& driverScenes();
