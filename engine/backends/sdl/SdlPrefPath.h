// The folder SDL gives an app for its own files (the local store lives there).
#pragma once

#include <string>

namespace engine {

class SdlPrefPath {
public:
    // The app's preference folder, created if missing, without a trailing separator; empty when
    // the platform has none (the caller then reports it and keeps its data in memory).
    static std::string folder(const std::string& organisation, const std::string& app);
};

}  // namespace engine
