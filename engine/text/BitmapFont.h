// A font drawn from pictures: one glyph picture per character on one or more texture pages, with
// the metrics that lay them out. Sizes are in pixels of the font's own size.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
    char32_t id = 0;
    PixelRect region;    // on its page; empty for a blank such as the space
    float xOffset = 0;   // from the pen position to the picture's left edge
    float yOffset = 0;   // from the top of the line to the picture's top edge
    float xAdvance = 0;  // from this pen position to the next
    int page = 0;
    // Texture coordinates of the region, filled in when the glyph is added.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class BitmapFont {
public:
    // `size` is the size the glyphs were drawn at; a label at another size scales them.
    BitmapFont(std::string name, float size, float lineHeight, float baseline);

    const std::string& name() const { return name_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    // From the top of a line down to the baseline.
    float baseline() const { return baseline_; }

    // Pages are numbered in the order they are added.
    void addPage(std::shared_ptr<TexturePage> page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const TexturePage* page(int index) const;
    // The glyph's page must have been added; a second glyph of one id replaces the first.
    void addGlyph(const Glyph& glyph);
    void addKerning(char32_t first, char32_t second, float amount);

    // nullptr when the font has no glyph for `id`.
    const Glyph* glyph(char32_t id) const;
    // The extra advance between `first` and `second` (usually negative; 0 without a pair).
    float kerning(char32_t first, char32_t second) const;
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    static std::uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    std::string name_;
    float size_, lineHeight_, baseline_;
    std::vector<std::shared_ptr<TexturePage>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
