// How a label draws its text: which registered bitmap font, at what size and colour, aligned how,
// with how much space between letters and lines. Glyphs are always scaled bilinearly.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Alignment.h"

namespace engine {

struct TextFormat {
    std::string font;  // name in the FontRegistry
    float size = 0;    // stage units per em; 0 draws at the font's own size
    std::uint32_t color = 0x000000;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float letterSpacing = 0;  // stage units added after every character
    float leading = 0;        // stage units added between lines
    bool kerning = true;      // applies the font's kerning pairs

    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
