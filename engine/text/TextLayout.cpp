/*
 * Lays a text out in two passes over the same characters. breakLines() decides which index range
 * each line covers, then placeLines() measures those lines, aligns them and emits a rectangle for
 * each glyph with a visible region. Both take their scale, kerning and spacing from one Measure,
 * which keeps the break decisions in step with the drawn positions. Each call starts by clearing
 * the previous result.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
// Rounding slack, so that a text measured to fit a box exactly still fits it.
constexpr float kFitTolerance = 0.01f;
}  // namespace

// The font and the format's spacing in stage units, set once per layout. It refers to the font
// without owning it, so it must not outlive the call.
struct TextLayout::Measure {
    const BitmapFont& font;
    float scale;
    float letterSpacing;
    bool kerning;

    // The kerning between character `previous` (0: none) and `c`.
    float kern(char32_t previous, char32_t c) const {
        return kerning && previous ? font.kerning(previous, c) * scale : 0;
    }
    // The advance of `glyph` (for character `c`) after `previous`, kerning included.
    float advance(const Glyph& glyph, char32_t previous, char32_t c) const {
        return glyph.xAdvance * scale + kern(previous, c);
    }

    // Pen position after [first, end), letter spacing included.
    float pen(const std::u32string& text, int first, int end) const {
        float x = 0;
        char32_t previous = 0;
        for (int i = first; i < end; ++i) {
            const Glyph* glyph = font.glyph(text[i]);
            // A character without a glyph is skipped and does not become `previous`, so its
            // neighbours are kerned as if they were adjacent.
            if (!glyph) continue;
            x += advance(*glyph, previous, text[i]) + letterSpacing;
            previous = text[i];
        }
        return x;
    }

    // Visible width of [first, end): up to the advance of its last non-blank character.
    float width(const std::u32string& text, int first, int end) const {
        float x = 0, visible = 0;
        char32_t previous = 0;
        for (int i = first; i < end; ++i) {
            const Glyph* glyph = font.glyph(text[i]);
            if (!glyph) continue;
            float step = advance(*glyph, previous, text[i]);
            // Only a non-blank character moves the visible end. With advances of 10 and a spacing
            // of 2, "ab" followed by a space is 22 wide, though the pen has reached 36.
            if (text[i] != U' ') visible = x + step;
            x += step + letterSpacing;
            previous = text[i];
        }
        return visible;
    }
};

void TextLayout::layout(const std::u32string& text, const BitmapFont* font,
                        const TextFormat& format, float boxWidth, float boxHeight, bool wordWrap) {
    glyphs_.clear();
    lines_.clear();
    textWidth_ = textHeight_ = 0;
    missing_ = 0;
    for (char32_t c : text) {
        // Without a font, each character but a newline counts as missing.
        if (c != U'\n' && (!font || !font->glyph(c))) ++missing_;
    }
    if (!font || text.empty()) return;
    float size = format.size > 0 ? format.size : font->size();
    // Font metrics are in pixels at the font's own size: a format size of 25 with a font of size
    // 100 scales them by 0.25.
    Measure measure{*font, size / font->size(), format.letterSpacing, format.kerning};
    breakLines(text, measure, boxWidth, wordWrap && boxWidth > 0);
    placeLines(text, measure, format, boxWidth, boxHeight);
}

void TextLayout::breakLines(const std::u32string& text, const Measure& measure, float boxWidth,
                            bool wrap) {
    const int count = static_cast<int>(text.size());
    // lastSpace is the latest space on the current line, or -1 when there is none to break at.
    int lineStart = 0, lastSpace = -1;
    float pen = 0;
    char32_t previous = 0;
    auto endLine = [&](int end, int next) {
        lines_.push_back({lineStart, end, 0, 0, 0});
        lineStart = next;
        lastSpace = -1;
    };
    for (int i = 0; i < count; ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            endLine(i, i + 1);
            pen = 0, previous = 0;
            continue;
        }
        const Glyph* glyph = measure.font.glyph(c);
        if (!glyph) continue;
        float step = measure.advance(*glyph, previous, c);
        // A space never starts a new line by itself, it may hang over the edge. Requiring i >
        // lineStart leaves at least one character on each line, so a box narrower than a glyph
        // still makes progress.
        if (wrap && c != U' ' && i > lineStart && pen + step > boxWidth + kFitTolerance) {
            // The space broken at belongs to neither line, and further spaces after it are skipped
            // too. Without a usable space the word is cut before the current character.
            if (lastSpace > lineStart) {
                endLine(lastSpace, lastSpace + 1);
                while (lineStart < i && text[lineStart] == U' ') ++lineStart;
            } else {
                endLine(i, i);
            }
            // The characters between the break and i move to the new line, so the pen is measured
            // afresh. With a box of 50 and advances of 10, "aaa bbb" overflows at the second b;
            // the first b moves down and the pen restarts at 10.
            pen = measure.pen(text, lineStart, i);
            previous = lineStart < i ? text[i - 1] : 0;
            step = measure.advance(*glyph, previous, c);
        }
        pen += step + measure.letterSpacing;
        if (c == U' ') lastSpace = i;
        previous = c;
    }
    // The rest of the text always forms a line, so a text ending in a newline gets an empty last
    // line.
    endLine(count, count);
}

void TextLayout::placeLines(const std::u32string& text, const Measure& measure,
                            const TextFormat& format, float boxWidth, float boxHeight) {
    const float lineHeight = measure.font.lineHeight() * measure.scale;
    const auto lineCount = static_cast<float>(lines_.size());
    // Leading goes between lines only: three lines of 20 with a leading of 5 are 70 high.
    textHeight_ = lineCount * lineHeight + (lineCount - 1) * format.leading;
    for (Line& line : lines_) {
        line.width = measure.width(text, line.first, line.end);
        textWidth_ = std::max(textWidth_, line.width);
    }
    float alignWidth = boxWidth > 0 ? boxWidth : textWidth_;
    float top = 0;
    if (boxHeight > 0 && format.verticalAlign == VerticalAlign::Middle) {
        // A text taller than its box gives a negative top and sticks out equally above and below.
        top = (boxHeight - textHeight_) / 2;
    } else if (boxHeight > 0 && format.verticalAlign == VerticalAlign::Bottom) {
        top = boxHeight - textHeight_;
    }
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        Line& line = lines_[index];
        float spare = alignWidth - line.width;
        line.x = format.align == HorizontalAlign::Center  ? spare / 2
                 : format.align == HorizontalAlign::Right ? spare
                                                          : 0;
        line.y = top + static_cast<float>(index) * (lineHeight + format.leading);
        float pen = line.x;
        char32_t previous = 0;
        for (int i = line.first; i < line.end; ++i) {
            const Glyph* glyph = measure.font.glyph(text[i]);
            if (!glyph) continue;
            // Kerning moves the pen before the glyph is drawn.
            pen += measure.kern(previous, text[i]);
            // A blank such as a space moves the pen but needs no quad.
            if (glyph->region.width > 0 && glyph->region.height > 0) {
                float s = measure.scale;
                glyphs_.push_back({glyph,
                                   {pen + glyph->xOffset * s, line.y + glyph->yOffset * s,
                                    glyph->region.width * s, glyph->region.height * s}});
            }
            // Together with the kerning above, this is the same sum that Measure uses, so the
            // glyphs end where the line's measured width says.
            pen += glyph->xAdvance * measure.scale + measure.letterSpacing;
            previous = text[i];
        }
    }
}

}  // namespace engine
