/*
 * Stores a font's pages, glyphs and kerning pairs for lookup by character. Pages go in before the
 * glyphs on them, because addGlyph divides each pixel region by its page's size to get texture
 * coordinates.
 */
#include "engine/text/BitmapFont.h"

#include <cassert>

namespace engine {

BitmapFont::BitmapFont(std::string name, float size, float lineHeight, float baseline)
    : name_(std::move(name)), size_(size), lineHeight_(lineHeight), baseline_(baseline) {}

void BitmapFont::addPage(std::shared_ptr<TexturePage> page) {
    assert(page && "a font page must exist");
    pages_.push_back(std::move(page));
}

const TexturePage* BitmapFont::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void BitmapFont::addGlyph(const Glyph& glyph) {
    const TexturePage* owner = page(glyph.page);
    assert(owner && "a glyph's page must be added before the glyph");
    Glyph placed = glyph;
    auto w = static_cast<float>(owner->width()), h = static_cast<float>(owner->height());
    // On a page 256 wide, a region at x 64 with width 32 gets u0 0.25 and u1 0.375.
    placed.u0 = glyph.region.x / w;
    placed.v0 = glyph.region.y / h;
    placed.u1 = (glyph.region.x + glyph.region.width) / w;
    placed.v1 = (glyph.region.y + glyph.region.height) / h;
    glyphs_[glyph.id] = placed;
}

void BitmapFont::addKerning(char32_t first, char32_t second, float amount) {
    kernings_[pairKey(first, second)] = amount;
}

const Glyph* BitmapFont::glyph(char32_t id) const {
    auto found = glyphs_.find(id);
    // The pointer survives later additions, since unordered_map does not move its elements; adding
    // the same id again changes the glyph it points to.
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
