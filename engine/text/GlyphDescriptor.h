// What an AngelCode BMFont XML descriptor says: the face, line metrics, page files, glyphs and
// kerning pairs.
#pragma once

#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"

namespace engine {

struct GlyphDescriptor {
    struct Kerning {
        char32_t first = 0;
        char32_t second = 0;
        float amount = 0;
    };

    std::string face;
    float size = 0;
    float lineHeight = 0;
    float base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<std::string> pageFiles;  // by page id
    std::vector<Glyph> glyphs;           // texture coordinates not yet filled in
    std::vector<Kerning> kernings;
};

}  // namespace engine
