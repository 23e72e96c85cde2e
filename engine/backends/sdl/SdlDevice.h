// The device as SDL sees it. On a desktop the window stands for a phone screen of 320 dots per inch
// unless the options say otherwise, and the operating system is described so that neither phone
// platform test (a description containing "ip" or "linux") takes a desktop for a phone.
#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Device.h"

namespace engine {

class SdlDevice final : public Device {
public:
    struct Options {
        std::optional<double> dpi;      // replaces the screen's density
        std::optional<std::string> os;  // replaces the operating system's description
        int displayIndex = 0;           // the display whose density is asked (on phones)
    };

    SdlDevice() : SdlDevice(Options{}) {}
    explicit SdlDevice(Options options);

    double screenDpi() const override;
    std::string osDescription() const override;
    std::string makerDescription() const override;
    std::string runtimeVersion() const override;
    bool isDebugBuild() const override;

    // True on Android and iOS, where the density comes from the screen itself.
    bool isPhone() const;

private:
    Options options_;
    std::string platform_;
};

}  // namespace engine
