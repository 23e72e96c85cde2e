/*
 * Turns SDL's preference path into a string the caller owns, empty on failure.
 */
#include "engine/backends/sdl/SdlPrefPath.h"

#include <SDL.h>

namespace engine {

std::string SdlPrefPath::folder(const std::string& organisation, const std::string& app) {
    char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (!path) return "";
    std::string folder = path;
    // SDL allocated the path, so it is freed once copied.
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace engine
