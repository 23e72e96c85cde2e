/*
 * Keeps a text, its format and its box, and turns them into textured quads when they are next
 * needed. Setters that change something mark the cache dirty, and currentLayout() compares that
 * mark, the registry's version and the format in use before it calls relayout(). Drawing and
 * measuring both go through currentLayout(), so they see the same layout.
 */
#include "engine/text/TextField.h"

#include "engine/text/FontRegistry.h"
#include "engine/text/Utf8.h"

namespace engine {

TextField::TextField(std::string text) { setText(std::move(text)); }

TextField::TextField(std::string text, TextFormat format)
    : format_(std::move(format)), formatSet_(true) {
    setText(std::move(text));
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    decodeUtf8(text_, codePoints_);
    dirty_ = true;
}

void TextField::setFormat(const TextFormat& format) {
    formatSet_ = true;
    if (format == format_) return;
    format_ = format;
    dirty_ = true;
}

void TextField::setColor(std::uint32_t color) {
    TextFormat changed = effectiveFormat();
    // The changed copy becomes the field's own format as a whole, not just its colour.
    changed.color = color;
    setFormat(changed);
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    dirty_ = true;
}

void TextField::setWidth(float width) {
    // The box is kept in local units: a width of 200 at scale 2 gives a box of 100.
    float box = width > 0 && scaleX() != 0 ? width / scaleX() : 0;
    if (box == boxWidth_) return;
    boxWidth_ = box;
    dirty_ = true;
}

void TextField::setHeight(float height) {
    float box = height > 0 && scaleY() != 0 ? height / scaleY() : 0;
    if (box == boxHeight_) return;
    boxHeight_ = box;
    dirty_ = true;
}

const TextLayout& TextField::currentLayout() const {
    const TextFormat& format = effectiveFormat();
    // The format is compared as well because an override of effectiveFormat() can answer a
    // different one without marking the field dirty.
    if (dirty_ || fontsVersion_ != FontRegistry::version() || !(format == laidOutFormat_)) {
        relayout();
    }
    return layout_;
}

const BitmapFont* TextField::font() const {
    currentLayout();
    return font_.get();
}

void TextField::relayout() const {
    const TextFormat& format = effectiveFormat();
    // Sharing ownership of the font keeps it alive while the layout holds pointers to its glyphs,
    // even once the registry has dropped it.
    if (font_ == nullptr || font_->name() != format.font ||
        fontsVersion_ != FontRegistry::version()) {
        font_ = FontRegistry::get(format.font);
    }
    fontsVersion_ = FontRegistry::version();
    laidOutFormat_ = format;
    dirty_ = false;
    layout_.layout(codePoints_, font_.get(), format, boxWidth_, boxHeight_, wordWrap_);
    quads_.clear();
    // Without a font the layout has no glyphs, so the loop does not touch font_.
    for (const TextLayout::PlacedGlyph& placed : layout_.glyphs()) {
        const Glyph& g = *placed.glyph;
        quads_.addEntry(
            {placed.rect, font_->page(g.page), g.u0, g.v0, g.u1, g.v1, format.color, 1});
    }
}

Rect TextField::localBounds() const {
    const TextLayout& layout = currentLayout();
    return {0, 0, boxWidth_ > 0 ? boxWidth_ : layout.textWidth(),
            boxHeight_ > 0 ? boxHeight_ : layout.textHeight()};
}

void TextField::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    currentLayout();
    quads_.render(batch, toNative, parentAlpha * alpha());
}

}  // namespace engine
