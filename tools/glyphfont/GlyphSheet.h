// Renders a set of characters of a vector font into one glyph sheet with their metrics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Glyph {
    char32_t code = 0;
    int x = 0, y = 0, width = 0, height = 0;  // place on the sheet
    int xOffset = 0, yOffset = 0;             // from the pen position on the top line
    int xAdvance = 0;
};

struct Kerning {
    char32_t first = 0, second = 0;
    int amount = 0;
};

class GlyphSheet {
public:
    // Throws std::runtime_error when the font cannot be read or a character has no glyph.
    GlyphSheet(const std::string& fontPath, int pixelSize, const std::u32string& characters);

    void savePng(const std::string& path) const;
    // The AngelCode BMFont descriptor in its XML form.
    std::string descriptor(const std::string& face, const std::string& pageFile) const;

private:
    void pack(int padding);

    int size_ = 0, lineHeight_ = 0, base_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<Glyph> glyphs_;
    std::vector<std::vector<std::uint8_t>> bitmaps_;  // coverage of each glyph
    std::vector<Kerning> kernings_;
    std::vector<std::uint8_t> rgba_;
};
