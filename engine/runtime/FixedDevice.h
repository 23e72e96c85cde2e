// A device whose every answer is given up front: for tests and the headless driver.
#pragma once

#include <string>
#include <utility>

#include "engine/runtime/Device.h"

namespace engine {

// Answers the Device questions from one Facts value, given at construction or left at its
// defaults. facts() hands out a mutable reference, so a test can change an answer later and the
// next call returns the new one.
class FixedDevice final : public Device {
public:
    struct Facts {
        double dpi = 320;
        std::string os = "Desktop";
        std::string maker = "Headless";
        std::string runtime = "headless";
#ifdef MATHSAPP_DEBUG_BUILD
        // Only the default follows the build; a caller may set either value.
        bool debugBuild = true;
#else
        bool debugBuild = false;
#endif
    };

    FixedDevice() = default;
    explicit FixedDevice(Facts facts) : facts_(std::move(facts)) {}

    double screenDpi() const override { return facts_.dpi; }
    std::string osDescription() const override { return facts_.os; }
    std::string makerDescription() const override { return facts_.maker; }
    std::string runtimeVersion() const override { return facts_.runtime; }
    bool isDebugBuild() const override { return facts_.debugBuild; }

    Facts& facts() { return facts_; }

private:
    Facts facts_;
};

}  // namespace engine
