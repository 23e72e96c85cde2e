#include "engine/backends/sdl/SdlInstallation.h"

#include <SDL.h>

#include "engine/runtime/Services.h"

namespace engine {

SdlInstallation::SdlInstallation(StartFailures shown) : shown_(shown) {
    services().installation = this;
}

SdlInstallation::~SdlInstallation() {
    if (services().installation == this) services().installation = nullptr;
}

std::string SdlInstallation::programFolder() const {
    char* path = SDL_GetBasePath();
    if (!path) return "";
    std::string folder = path;
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

void SdlInstallation::showStartFailure(const std::string& title, const std::string& message) const {
    if (shown_ != StartFailures::MessageBox) return;
    // Without a desktop to show it on, the line on standard error is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
