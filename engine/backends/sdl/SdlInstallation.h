// The installation as SDL sees it: the executable's folder from SDL, and a start failure shown in
// a message box (or, for a program without a window, left to standard error). Installs itself in
// the service registry while it lives; it needs no SDL initialisation, so it can speak before a
// window opens.
#pragma once

#include <string>

#include "engine/runtime/Installation.h"

namespace engine {

class SdlInstallation final : public Installation {
public:
    enum class StartFailures { MessageBox, StandardErrorOnly };

    explicit SdlInstallation(StartFailures shown = StartFailures::MessageBox);
    ~SdlInstallation() override;
    SdlInstallation(const SdlInstallation&) = delete;
    SdlInstallation& operator=(const SdlInstallation&) = delete;

    std::string programFolder() const override;
    void showStartFailure(const std::string& title, const std::string& message) const override;

private:
    StartFailures shown_;
};

}  // namespace engine
