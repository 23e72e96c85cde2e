// Places the glyphs of a text in a box: lines broken at newlines and, when wrapping, at spaces
// (a word wider than the box is broken between letters), each line aligned, the block aligned
// vertically. Characters the font has no glyph for take no room and are counted. Reusing one
// layout reuses its storage, so laying out again allocates nothing once it has grown.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextFormat.h"

namespace engine {

class TextLayout {
public:
    struct PlacedGlyph {
        const Glyph* glyph;
        Rect rect;  // in the box's space
    };
    struct Line {
        int first = 0;    // index into the text
        int end = 0;      // one past the last character
        float x = 0;      // left edge of the line's first glyph advance
        float y = 0;      // top of the line
        float width = 0;  // without trailing blanks and the last letter spacing
    };

    // `boxWidth` and `boxHeight` of 0 or less mean "as large as the text". Wrapping needs a box
    // width. `font` may be nullptr, which lays out nothing.
    void layout(const std::u32string& text, const BitmapFont* font, const TextFormat& format,
                float boxWidth, float boxHeight, bool wordWrap);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    // The widest line and the height of all lines.
    float textWidth() const { return textWidth_; }
    float textHeight() const { return textHeight_; }
    // Characters skipped because the font has no glyph for them (newlines are not counted).
    int missingGlyphs() const { return missing_; }

private:
    struct Measure;
    void breakLines(const std::u32string& text, const Measure& measure, float boxWidth,
                    bool wordWrap);
    void placeLines(const std::u32string& text, const Measure& measure, const TextFormat& format,
                    float boxWidth, float boxHeight);

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    float textWidth_ = 0;
    float textHeight_ = 0;
    int missing_ = 0;
};

}  // namespace engine
