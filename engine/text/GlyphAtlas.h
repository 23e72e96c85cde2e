// Packs rendered glyph coverage maps onto one atlas page (white, coverage as alpha) and adds the
// page and the glyphs to a font.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

namespace engine {

class BitmapFont;

class GlyphAtlas {
public:
    struct Entry {
        char32_t id = 0;
        int width = 0, height = 0;
        int left = 0;  // pen position to the coverage's left edge
        int top = 0;   // baseline up to the coverage's top edge
        float advance = 0;
        std::vector<std::uint8_t> coverage;  // width * height, rows top to bottom
        PixelRect place;                     // filled in by pack()
    };

    Entry& newEntry() { return entries_.emplace_back(); }
    void dropLastEntry() { entries_.pop_back(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // Places every entry and returns the page's size.
    PixelRect pack();
    // The page as a bitmap; pack() must have run.
    Bitmap draw(const PixelRect& size) const;
    // Packs, draws, uploads the page and adds it and one glyph per entry to `font`, whose lines
    // have their baseline `baseline` pixels below their top. No copy of the page is kept:
    // `repaint` paints it again if the GPU loses it.
    void build(BitmapFont& font, TextureFactory& textures, float baseline,
               TextureFactory::Painter repaint);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
