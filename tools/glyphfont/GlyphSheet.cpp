/*
 * Renders characters with FreeType, packs their coverage bitmaps into one square RGBA sheet and
 * writes the sheet as a PNG and its metrics as XML. The constructor does all the rendering,
 * kerning and packing; savePng() and descriptor() only read the result, so their order is free.
 * Entry i of bitmaps_ belongs to entry i of glyphs_, which pack() relies on when it copies pixels.
 * Placement on the sheet is known only after pack(), so it has to run last in the constructor.
 */
#include "GlyphSheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Releases the face before the library it came from, since closing the library would destroy the
// face too. Holding both in one deleter also covers the throws during rendering and packing.
struct FaceDeleter {
    FT_Library library;
    void operator()(FT_Face face) const {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
};

}  // namespace

GlyphSheet::GlyphSheet(const std::string& fontPath, int pixelSize, const std::u32string& characters)
    : size_(pixelSize) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    FT_Face raw = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &raw) != 0) {
        // There is no face yet for FaceDeleter to act on, so the library is closed by hand.
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot read the font " + fontPath);
    }
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face(raw, FaceDeleter{library});
    FT_Set_Pixel_Sizes(raw, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType gives these metrics in 64ths of a pixel; the shift drops the fraction, so 1280
    // becomes 20.
    lineHeight_ = static_cast<int>(raw->size->metrics.height >> 6);
    base_ = static_cast<int>(raw->size->metrics.ascender >> 6);
    for (char32_t c : characters) {
        FT_UInt index = FT_Get_Char_Index(raw, c);
        if (index == 0)
            throw std::runtime_error("the font has no glyph for U+" + std::to_string(c));
        if (FT_Load_Glyph(raw, index, FT_LOAD_RENDER) != 0)
            throw std::runtime_error("render failed");
        // The face has a single slot that the next FT_Load_Glyph overwrites, so metrics and pixels
        // are copied out within this pass.
        const FT_GlyphSlot slot = raw->glyph;
        Glyph g;
        g.code = c;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.xOffset = slot->bitmap_left;
        // bitmap_top counts upwards from the baseline, yOffset downwards from the top line: with a
        // base of 40 and a top of 30 the offset is 10.
        g.yOffset = base_ - slot->bitmap_top;
        g.xAdvance = static_cast<int>(slot->advance.x >> 6);
        std::vector<std::uint8_t> coverage(static_cast<size_t>(g.width) * g.height);
        // Rows are copied one by one because the pitch may exceed the width. A space has no rows,
        // so its coverage stays empty.
        for (int row = 0; row < g.height; ++row) {
            std::memcpy(&coverage[static_cast<size_t>(row) * g.width],
                        slot->bitmap.buffer + row * slot->bitmap.pitch,
                        static_cast<size_t>(g.width));
        }
        glyphs_.push_back(g);
        bitmaps_.push_back(std::move(coverage));
    }
    // Both orders of a pair are asked for, since kerning depends on which character comes first.
    // Amounts of 0 to 63 64ths shift to 0 and are left out.
    if (FT_HAS_KERNING(raw)) {
        for (const Glyph& a : glyphs_) {
            for (const Glyph& b : glyphs_) {
                FT_Vector k;
                FT_Get_Kerning(raw, FT_Get_Char_Index(raw, a.code), FT_Get_Char_Index(raw, b.code),
                               FT_KERNING_DEFAULT, &k);
                if ((k.x >> 6) != 0)
                    kernings_.push_back({a.code, b.code, static_cast<int>(k.x >> 6)});
            }
        }
    }
    pack(2);
}

// Tries sides of 64, 128 and so on up to 4096 and keeps the first that holds all glyphs. A failed
// try leaves glyphs_ untouched, so the next starts afresh.
void GlyphSheet::pack(int padding) {
    for (int side = 64;; side *= 2) {
        if (side > 4096) throw std::runtime_error("the glyphs do not fit a sheet");
        std::vector<stbrp_rect> rects(glyphs_.size());
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            rects[i].w = glyphs_[i].width + padding;
            rects[i].h = glyphs_[i].height + padding;
        }
        // One node per pixel of width lets stb_rect_pack place rectangles without rounding their
        // widths up.
        std::vector<stbrp_node> nodes(static_cast<size_t>(side));
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        width_ = height_ = side;
        rgba_.assign(static_cast<size_t>(side) * side * 4, 0);
        for (const stbrp_rect& r : rects) {
            Glyph& g = glyphs_[static_cast<size_t>(r.id)];
            // Half the padding goes on each side: with 2, a rectangle at x 44 puts the glyph at
            // 45, and neighbours stay two pixels apart.
            g.x = r.x + padding / 2;
            g.y = r.y + padding / 2;
            const auto& coverage = bitmaps_[static_cast<size_t>(r.id)];
            for (int row = 0; row < g.height; ++row) {
                for (int col = 0; col < g.width; ++col) {
                    std::uint8_t* p =
                        &rgba_[(static_cast<size_t>(g.y + row) * side + g.x + col) * 4];
                    p[0] = p[1] = p[2] = 255;  // white glyphs: the text colour is a tint
                    p[3] = coverage[static_cast<size_t>(row) * g.width + col];
                }
            }
        }
        return;
    }
}

// The compression level is a global of stb_image_write, so it also applies to later PNG writes in
// the process.
void GlyphSheet::savePng(const std::string& path) const {
    stbi_write_png_compression_level = 9;
    if (stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The spacing of "2,2" is fixed text that mirrors the padding passed to pack(); change both
// together.
std::string GlyphSheet::descriptor(const std::string& face, const std::string& pageFile) const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?>\n<font>\n"
        << "  <info face=\"" << face << "\" size=\"" << size_
        << "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" "
           "aa=\"1\" padding=\"0,0,0,0\" spacing=\"2,2\"/>\n"
        << "  <common lineHeight=\"" << lineHeight_ << "\" base=\"" << base_ << "\" scaleW=\""
        << width_ << "\" scaleH=\"" << height_ << "\" pages=\"1\" packed=\"0\"/>\n"
        << "  <pages>\n    <page id=\"0\" file=\"" << pageFile << "\"/>\n  </pages>\n"
        << "  <chars count=\"" << glyphs_.size() << "\">\n";
    for (const Glyph& g : glyphs_) {
        // The cast makes the stream print the code as a number, so A becomes id 65.
        out << "    <char id=\"" << static_cast<unsigned>(g.code) << "\" x=\"" << g.x << "\" y=\""
            << g.y << "\" width=\"" << g.width << "\" height=\"" << g.height << "\" xoffset=\""
            << g.xOffset << "\" yoffset=\"" << g.yOffset << "\" xadvance=\"" << g.xAdvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    out << "  </chars>\n";
    if (!kernings_.empty()) {
        out << "  <kernings count=\"" << kernings_.size() << "\">\n";
        for (const Kerning& k : kernings_) {
            out << "    <kerning first=\"" << static_cast<unsigned>(k.first) << "\" second=\""
                << static_cast<unsigned>(k.second) << "\" amount=\"" << k.amount << "\"/>\n";
        }
        out << "  </kernings>\n";
    }
    out << "</font>\n";
    return out.str();
}
