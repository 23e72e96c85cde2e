// Where the tests find the packaged vector fonts: the build's asset folder once the fonts are
// copied there, otherwise the system's copies of the same Debian packages.
#pragma once

#include <filesystem>
#include <string>

inline std::string fontFile(const std::string& name) {
    std::filesystem::path built =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "assets" / "fonts" / name;
    if (std::filesystem::exists(built)) return built.string();
    const char* system = name.rfind("Roboto", 0) == 0
                             ? "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/"
                             : "/usr/share/fonts/truetype/open-sans/";
    return std::string(system) + name;
}

// The 80 characters the game's fonts are made of.
inline const std::string kGameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/,.-_!?1234567890\u00C2\u00A3$:% ";
