// Renders a character set of a vector font (TrueType or OpenType file) at one size into a glyph
// atlas page and registers the bitmap font it makes. Runs at start-up; never while drawing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"

namespace engine {

class TextureFactory;

struct FontGenerationOptions {
    std::string name;        // registered under this name
    std::string fontPath;    // the vector font file
    float size = 100;        // pixels per em
    std::string characters;  // UTF-8; repeats are drawn once
    // Pixels added to every character's advance at `size` (negative draws characters closer).
    int horizontalMargin = 0;
    // A bold font comes from a bold font file. Only when `synthesiseBold` is also set, and the
    // file's own face is not bold, are the outlines thickened.
    bool bold = false;
    bool synthesiseBold = false;
};

class FontGenerator {
public:
    // Draws the glyphs, uploads one atlas page through `textures` and registers the font under
    // `options.name` (replacing a font of that name). Throws FontError naming the file when it
    // cannot be read as a font. Characters the file has no outline for get no glyph.
    static std::shared_ptr<BitmapFont> generate(const FontGenerationOptions& options,
                                                TextureFactory& textures);
    // The same for several fonts, their glyphs drawn meanwhile on threads of their own (where
    // there are threads): the answer uploads and registers them all on the calling thread, and
    // throws FontError as generate does.
    static std::function<void(TextureFactory&)> generateLater(
        std::vector<FontGenerationOptions> fonts);
    // The family name the font file gives (as "Open Sans"); throws FontError as above.
    static std::string familyName(const std::string& fontPath);
};

}  // namespace engine
