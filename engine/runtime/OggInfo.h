// Facts read from the headers of an Ogg Vorbis file without decoding it.
#pragma once

#include <optional>
#include <string>

namespace engine {

class OggInfo {
public:
    // The playing time of the file in milliseconds; nullopt when it is not a readable Ogg Vorbis
    // file.
    static std::optional<double> durationMs(const std::string& file);
    // The same for the bytes of a file.
    static std::optional<double> durationMsOf(const std::string& bytes);
};

}  // namespace engine
