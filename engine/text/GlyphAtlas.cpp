/*
 * Turns the collected coverage maps into one texture page and the glyph records that point into
 * it. build() runs the steps in order: pack() gives each entry its place, draw() copies the
 * coverage there, and the uploaded page joins the font before the glyphs that refer to it by
 * index. The places live in the entries, so draw() and the glyph regions agree.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontError.h"

namespace engine {

namespace {

// Transparent space around each glyph, so bilinear sampling never reaches a neighbour.
constexpr int kPadding = 2;

int nextPowerOfTwo(int value) {
    int result = 64;
    while (result < value) result *= 2;
    return result;
}

}  // namespace

PixelRect GlyphAtlas::pack() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the entries in their own order. With the tallest first, the first
    // glyph of a shelf sets its height and little is wasted above the later ones.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].height > entries_[b].height;
    });
    long area = 0;
    int widest = 0;
    for (const Entry& e : entries_) {
        area += static_cast<long>(e.width + kPadding) * (e.height + kPadding);
        widest = std::max(widest, e.width + 2 * kPadding);
    }
    // The 1.2 leaves room for gaps between shelves: a padded area of 50000 gives a root of about
    // 244 and so a page 256 wide. A single wide glyph can force a larger page.
    int pageWidth = nextPowerOfTwo(std::max(widest, static_cast<int>(std::sqrt(area * 1.2))));
    // Shelves: rows of glyphs, tallest first.
    int x = kPadding, y = kPadding, shelfHeight = 0;
    for (std::size_t index : order) {
        Entry& e = entries_[index];
        if (x + e.width + kPadding > pageWidth) {
            x = kPadding;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        e.place = {x, y, e.width, e.height};
        x += e.width + kPadding;
        shelfHeight = std::max(shelfHeight, e.height);
    }
    // The height is not rounded up to a power of two. Without entries the page is 64 by 4.
    return {0, 0, pageWidth, std::max(1, y + shelfHeight + kPadding)};
}

Bitmap GlyphAtlas::draw(const PixelRect& size) const {
    Bitmap bitmap(size.width, size.height);
    // White everywhere, so bilinear filtering at a glyph's edge blends towards white, not black.
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = bitmap.rgba[i + 1] = bitmap.rgba[i + 2] = 255;
    }
    for (const Entry& e : entries_) {
        for (int row = 0; row < e.height; ++row) {
            const std::uint8_t* source = e.coverage.data() + static_cast<size_t>(row) * e.width;
            std::uint8_t* target = bitmap.pixel(e.place.x, e.place.y + row);
            for (int col = 0; col < e.width; ++col) target[col * 4 + 3] = source[col];
        }
    }
    return bitmap;
}

void GlyphAtlas::build(BitmapFont& font, TextureFactory& textures, float baseline,
                       TextureFactory::Painter repaint) {
    PixelRect size = pack();
    std::shared_ptr<TexturePage> texture =
        textures.createPaintedPage(draw(size), std::move(repaint), true);
    if (!texture)
        throw FontError("the glyph page of font \"" + font.name() + "\" cannot be uploaded");
    font.addPage(std::move(texture));
    // The page was appended just above, so the last index is its own.
    int page = font.pageCount() - 1;
    for (const Entry& e : entries_) {
        Glyph glyph;
        glyph.id = e.id;
        glyph.region = e.place;
        glyph.xOffset = static_cast<float>(e.left);
        // Turns a distance up from the baseline into one down from the line's top: baseline 80 and
        // top 60 give 20.
        glyph.yOffset = baseline - static_cast<float>(e.top);
        glyph.xAdvance = e.advance;
        glyph.page = page;
        font.addGlyph(glyph);
    }
}

}  // namespace engine
