/*
 * Draws the glyphs of a font file with FreeType, packs them into an atlas and registers the result
 * as a bitmap font. render does the drawing and touches no texture, so generateLater can run it on
 * other threads; install needs the TextureFactory and runs where the caller invokes it. Repainting
 * goes through render again with the same options, so glyph order and sizes must depend on those
 * options and the font file alone.
 */
#include "engine/text/FontGenerator.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/text/FontError.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// One library a thread: fonts are drawn on several threads at once.
FT_Library library() {
    struct Library {
        FT_Library handle = nullptr;
        Library() {
            if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
        }
        ~Library() {
            if (handle) FT_Done_FreeType(handle);
        }
    };
    // Built on a thread's first call and released when that thread ends, so a Face made from it
    // must be destroyed on that thread before then; render and familyName keep theirs local.
    thread_local Library instance;
    if (!instance.handle) throw FontError("FreeType could not be initialised");
    return instance.handle;
}

class Face {
public:
    explicit Face(const std::string& path) {
        FT_Error error = FT_New_Face(library(), path.c_str(), 0, &face_);
        if (error != 0) {
            face_ = nullptr;
            throw FontError(path + ": cannot be read as a font (FreeType error " +
                            std::to_string(error) + ")");
        }
    }
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face operator->() const { return face_; }
    FT_Face get() const { return face_; }

private:
    FT_Face face_ = nullptr;
};

std::u32string uniqueCharacters(const std::string& utf8) {
    std::u32string all = decodeUtf8(utf8), unique;
    for (char32_t c : all) {
        // First occurrences keep their order, which fixes the order of atlas entries: "hello"
        // gives h, e, l, o.
        if (unique.find(c) == std::u32string::npos) unique.push_back(c);
    }
    return unique;
}

// Renders one character into `out`; false when the face has no outline for it.
bool renderGlyph(FT_Face face, char32_t c, FT_Pos embolden, int margin, GlyphAtlas::Entry& out) {
    FT_UInt index = FT_Get_Char_Index(face, c);
    // Index 0 is the face's missing-glyph picture; refusing it keeps placeholder boxes out of the
    // font.
    if (index == 0) return false;
    // Hinting buys nothing at the large sizes fonts are made at and costs time at start-up.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos advance = slot->advance.x;
    if (embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Embolden(&slot->outline, embolden);
        advance += embolden;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.id = c;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // Advances are in 26.6 fixed point: 640 is 10 pixels, and with a margin of 2 the pen moves 12.
    out.advance = std::round(advance / 64.0f) + static_cast<float>(margin);
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // FreeType rows lie `pitch` bytes apart, which may exceed the width, while coverage is
        // packed tight, so rows are copied one by one.
        std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width,
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, out.width);
    }
    return true;
}

// A result of 0 means no emboldening. At size 48 the strength is 48 * 64 / 24 = 128, which is 2
// pixels.
FT_Pos emboldenStrength(FT_Face face, const FontGenerationOptions& options) {
    bool faceIsBold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    if (!options.bold || !options.synthesiseBold || faceIsBold) return 0;
    // About what a bold cut adds to a regular one: a 24th of the em, in 26.6 units.
    return static_cast<FT_Pos>(options.size * 64 / 24);
}

struct RenderedFont {
    GlyphAtlas atlas;
    float pixels = 0;
    float ascender = 0;
    float lineHeight = 0;
};

RenderedFont render(const FontGenerationOptions& options) {
    Face face(options.fontPath);
    // Rounded to whole pixels and at least 1, so a size of 0.3 is drawn at 1; the font then
    // reports this size, not the requested one.
    auto pixels = static_cast<FT_UInt>(std::max(1.0f, std::round(options.size)));
    if (FT_Set_Pixel_Sizes(face.get(), 0, pixels) != 0) {
        throw FontError(options.fontPath + ": cannot be drawn at size " + std::to_string(pixels));
    }
    FT_Pos embolden = emboldenStrength(face.get(), options);
    RenderedFont rendered;
    for (char32_t c : uniqueCharacters(options.characters)) {
        // The entry is filled in place and taken back on failure, so a character the face lacks is
        // left out instead of failing the whole font.
        GlyphAtlas::Entry& entry = rendered.atlas.newEntry();
        if (!renderGlyph(face.get(), c, embolden, options.horizontalMargin, entry)) {
            rendered.atlas.dropLastEntry();
        }
    }
    const FT_Size_Metrics& metrics = face->size->metrics;
    rendered.pixels = static_cast<float>(pixels);
    rendered.ascender = std::round(metrics.ascender / 64.0f);
    rendered.lineHeight = std::round(metrics.height / 64.0f);
    return rendered;
}

std::shared_ptr<BitmapFont> install(const FontGenerationOptions& options, RenderedFont rendered,
                                    TextureFactory& textures) {
    auto font = std::make_shared<BitmapFont>(options.name, rendered.pixels, rendered.lineHeight,
                                             rendered.ascender);
    // The same glyphs packed the same way: the page comes out as it was.
    auto repaint = [options] {
        // The options are captured by value, so this can run after install has returned. It opens
        // the font file again, which must still be readable then.
        RenderedFont again = render(options);
        return again.atlas.draw(again.atlas.pack());
    };
    rendered.atlas.build(*font, textures, rendered.ascender, repaint);
    FontRegistry::add(font);
    return font;
}

}  // namespace

std::shared_ptr<BitmapFont> FontGenerator::generate(const FontGenerationOptions& options,
                                                    TextureFactory& textures) {
    return install(options, render(options), textures);
}

std::function<void(TextureFactory&)> FontGenerator::generateLater(
    std::vector<FontGenerationOptions> fonts) {
#ifdef __EMSCRIPTEN__
    // The web build runs without threads: the glyphs are drawn when the fonts are installed.
    constexpr auto kWhen = std::launch::deferred;
#else
    constexpr auto kWhen = std::launch::async;
#endif
    // Futures cannot be copied but std::function needs a copyable callable, hence the shared
    // vector.
    auto rendering = std::make_shared<std::vector<std::future<RenderedFont>>>();
    for (const FontGenerationOptions& options : fonts) {
        rendering->push_back(std::async(kWhen, [options] { return render(options); }));
    }
    return [fonts = std::move(fonts), rendering](TextureFactory& textures) {
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            // get waits for that font and rethrows its FontError here; it works once per future,
            // so the returned function must be called only once.
            install(fonts[i], (*rendering)[i].get(), textures);
        }
    };
}

std::string FontGenerator::familyName(const std::string& fontPath) {
    Face face(fontPath);
    return face->family_name ? face->family_name : "";
}

}  // namespace engine
