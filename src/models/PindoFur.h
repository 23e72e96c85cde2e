// The fur colours a child's Pindo can have: orange, the first child's and the only one before
// there were several children, and three more drawn from the same mascot art by the asset build.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class PindoFur {
public:
    PindoFur() = delete;

    static constexpr const char* ORANGE = "orange";
    static constexpr std::array<const char*, 4> NAMES = {ORANGE, "blue", "green", "purple"};

    static bool isFur(std::string_view name);
    // The undressed body in that fur: "pindo-character-undressed" for orange (and for a name
    // that is not a fur), the same name followed by "-" and the fur's name for the others.
    static std::string bodyTexture(std::string_view name);
    // The fur's main colour, 0xRRGGBB, for swatches; orange's for a name that is not a fur.
    static std::uint32_t swatch(std::string_view name);
};
