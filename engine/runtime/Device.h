// What the game may know of the device it runs on.
#pragma once

#include <string>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // Dots per inch of the screen the stage is shown on.
    virtual double screenDpi() const = 0;
    // The operating system, as its maker describes it ("iPhone OS 17.2", "Linux 5.10 (Android
    // 13)").
    virtual std::string osDescription() const = 0;
    // The device's maker, or the runtime's description of it when the maker is unknown.
    virtual std::string makerDescription() const = 0;
    // The version of the runtime the game runs on ("SDL 2.26.5").
    virtual std::string runtimeVersion() const = 0;
    // True in a debugging build (CMake's Debug configuration).
    virtual bool isDebugBuild() const = 0;
};

}  // namespace engine
