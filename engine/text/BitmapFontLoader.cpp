/*
 * Turns an XML glyph descriptor and its page pictures into a BitmapFont. The parse step reads the
 * general metrics first, then pages, glyphs and kernings, because a glyph is checked against the
 * page size and page list read before it. The load step parses the file, loads the pages in id
 * order, hands both to build and registers the font last, so a FontError on the way leaves no
 * half-made font in the registry. Reader carries the text and its name through the parsing, so
 * that a fault can be reported with its line.
 */
#include "engine/text/BitmapFontLoader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/text/FontError.h"
#include "engine/text/FontRegistry.h"

namespace engine {

namespace {

// Reports faults with the descriptor's name and the line they are on.
class Reader {
public:
    // Copies neither the text nor the name, so both must outlive the reader.
    Reader(std::string_view xml, const std::string& source) : xml_(xml), source_(source) {}

    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& reason) const {
        throw FontError(source_ + ":" + std::to_string(lineOf(offset)) + ": " + reason);
    }
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& reason) const {
        fail(node.offset_debug(), reason);
    }

    // Throws rather than returning an empty node, so callers use the result unchecked.
    pugi::xml_node child(const pugi::xml_node& parent, const char* name) const {
        pugi::xml_node node = parent.child(name);
        if (!node) fail(parent, "<" + std::string(parent.name()) + "> has no <" + name + ">");
        return node;
    }

    // An empty value counts as a missing one, which lets readPages take an empty file name as the
    // mark of an id not yet listed.
    std::string text(const pugi::xml_node& node, const char* name) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute || !*attribute.value()) fail(node, missing(node, name));
        return attribute.value();
    }

    int integer(const pugi::xml_node& node, const char* name) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) fail(node, missing(node, name));
        std::string_view value = attribute.value();
        int result = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        // from_chars stops at the first character that does not fit, so the end is compared too:
        // '12px' stops after 12 and '1.5' after 1, and both are refused. A number too large for
        // int sets the error instead.
        if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
            fail(node, "attribute '" + std::string(name) + "' of <" + node.name() +
                           "> is not a whole number: '" + std::string(value) + "'");
        }
        return result;
    }

private:
    static std::string missing(const pugi::xml_node& node, const char* name) {
        return "<" + std::string(node.name()) + "> has no attribute '" + name + "'";
    }
    int lineOf(std::ptrdiff_t offset) const {
        if (offset < 0) return 1;
        auto end = xml_.begin() + std::min<std::ptrdiff_t>(offset, xml_.size());
        return 1 + static_cast<int>(std::count(xml_.begin(), end, '\n'));
    }

    std::string_view xml_;
    const std::string& source_;
};

void readCommon(const Reader& reader, const pugi::xml_node& font, GlyphDescriptor& out) {
    pugi::xml_node info = reader.child(font, "info");
    out.face = reader.text(info, "face");
    // The sign is dropped, so -32 reads as 32.
    out.size = static_cast<float>(std::abs(reader.integer(info, "size")));
    pugi::xml_node common = reader.child(font, "common");
    out.lineHeight = static_cast<float>(reader.integer(common, "lineHeight"));
    out.base = static_cast<float>(reader.integer(common, "base"));
    out.scaleW = reader.integer(common, "scaleW");
    out.scaleH = reader.integer(common, "scaleH");
    if (out.lineHeight <= 0) reader.fail(common, "lineHeight must be positive");
    if (out.scaleW <= 0 || out.scaleH <= 0)
        reader.fail(common, "scaleW and scaleH must be positive");
    // A size of 0 falls back to the line height, which has just been checked to be positive, so
    // the font's size ends up above zero.
    if (out.size <= 0) out.size = out.lineHeight;
}

void readPages(const Reader& reader, const pugi::xml_node& font, GlyphDescriptor& out) {
    pugi::xml_node pages = reader.child(font, "pages");
    for (pugi::xml_node page : pages.children("page")) {
        int id = reader.integer(page, "id");
        if (id < 0 || id > 255)
            reader.fail(page, "page id " + std::to_string(id) + " is out of range");
        // Pages may be listed in any order: id 1 coming first makes two slots and leaves slot 0
        // empty for later. The range check above limits the growth to 256 slots.
        if (static_cast<int>(out.pageFiles.size()) <= id) out.pageFiles.resize(id + 1);
        if (!out.pageFiles[id].empty())
            reader.fail(page, "page id " + std::to_string(id) + " appears twice");
        out.pageFiles[id] = reader.text(page, "file");
    }
    if (out.pageFiles.empty()) reader.fail(pages, "<pages> lists no <page>");
    // A gap, such as ids 0 and 2 without 1, still has an empty name here. Once none is left, the
    // position in pageFiles is the page id, which load and build rely on.
    for (std::size_t id = 0; id < out.pageFiles.size(); ++id) {
        if (out.pageFiles[id].empty())
            reader.fail(pages, "page id " + std::to_string(id) + " is missing");
    }
    pugi::xml_node common = font.child("common");
    // The page count is optional and compared only when given. The common element itself needs no
    // check, since readCommon has already required it.
    if (common.attribute("pages") &&
        reader.integer(common, "pages") != static_cast<int>(out.pageFiles.size())) {
        reader.fail(common, "pages says " + std::string(common.attribute("pages").value()) +
                                " but <pages> lists " + std::to_string(out.pageFiles.size()));
    }
}

Glyph readGlyph(const Reader& reader, const pugi::xml_node& node, const GlyphDescriptor& font) {
    Glyph glyph;
    glyph.id = static_cast<char32_t>(reader.integer(node, "id"));
    glyph.region = {reader.integer(node, "x"), reader.integer(node, "y"),
                    reader.integer(node, "width"), reader.integer(node, "height")};
    glyph.xOffset = static_cast<float>(reader.integer(node, "xoffset"));
    glyph.yOffset = static_cast<float>(reader.integer(node, "yoffset"));
    glyph.xAdvance = static_cast<float>(reader.integer(node, "xadvance"));
    glyph.page = reader.integer(node, "page");
    const PixelRect& r = glyph.region;
    // A region may touch the page's far edge: with scaleW 256, x 250 and width 6 passes, while
    // width 7 is refused. Zero width or height passes, as a blank has no picture.
    if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > font.scaleW ||
        r.y + r.height > font.scaleH) {
        reader.fail(node, "glyph " + std::to_string(glyph.id) + " lies outside its " +
                              std::to_string(font.scaleW) + "x" + std::to_string(font.scaleH) +
                              " page");
    }
    if (glyph.page < 0 || glyph.page >= static_cast<int>(font.pageFiles.size())) {
        reader.fail(node, "glyph " + std::to_string(glyph.id) + " names page " +
                              std::to_string(glyph.page) + ", which is not listed");
    }
    return glyph;
}

void readGlyphs(const Reader& reader, const pugi::xml_node& font, GlyphDescriptor& out) {
    for (pugi::xml_node node : reader.child(font, "chars").children("char")) {
        // BMFont writes id -1 for its "invalid character" glyph, which no text can name.
        if (reader.integer(node, "id") < 0) continue;
        out.glyphs.push_back(readGlyph(reader, node, out));
    }
}

void readKernings(const Reader& reader, const pugi::xml_node& font, GlyphDescriptor& out) {
    // Kernings are optional: without the element, pugixml returns an empty node with no children
    // and the loop does not run. The chars element, in contrast, is required by readGlyphs.
    for (pugi::xml_node node : font.child("kernings").children("kerning")) {
        out.kernings.push_back({static_cast<char32_t>(reader.integer(node, "first")),
                                static_cast<char32_t>(reader.integer(node, "second")),
                                static_cast<float>(reader.integer(node, "amount"))});
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError(path + ": cannot be opened");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

GlyphDescriptor BitmapFontLoader::parse(std::string_view xml, const std::string& source) {
    Reader reader(xml, source);
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) reader.fail(result.offset, std::string("malformed XML: ") + result.description());
    pugi::xml_node font = document.child("font");
    if (!font) reader.fail(document.document_element(), "the root element is not <font>");
    GlyphDescriptor descriptor;
    readCommon(reader, font, descriptor);
    readPages(reader, font, descriptor);
    readGlyphs(reader, font, descriptor);
    readKernings(reader, font, descriptor);
    return descriptor;
}

std::shared_ptr<BitmapFont> BitmapFontLoader::build(
    const GlyphDescriptor& descriptor, const std::vector<std::shared_ptr<TexturePage>>& pages) {
    auto font = std::make_shared<BitmapFont>(descriptor.face, descriptor.size,
                                             descriptor.lineHeight, descriptor.base);
    // Pages go in first, since addGlyph looks up the glyph's page for its size. Their order
    // matters too: addPage numbers them by position, and the glyphs refer to them by that number.
    for (const auto& page : pages) font->addPage(page);
    for (const Glyph& glyph : descriptor.glyphs) font->addGlyph(glyph);
    for (const auto& pair : descriptor.kernings)
        font->addKerning(pair.first, pair.second, pair.amount);
    return font;
}

std::shared_ptr<BitmapFont> BitmapFontLoader::load(const std::string& descriptorPath,
                                                   TextureFactory& textures) {
    // Parsing comes before any texture work, so a faulty descriptor is refused without loading a
    // page.
    GlyphDescriptor descriptor = parse(readFile(descriptorPath), descriptorPath);
    std::filesystem::path folder = std::filesystem::path(descriptorPath).parent_path();
    std::vector<std::shared_ptr<TexturePage>> pages;
    for (const std::string& file : descriptor.pageFiles) {
        // A relative name is joined to the descriptor's folder; an absolute one replaces the
        // folder, as the path operator does.
        std::string path = (folder / file).string();
        std::shared_ptr<TexturePage> page = textures.loadPage(path, true);
        if (!page) throw FontError(descriptorPath + ": page file " + path + " cannot be read");
        // A larger picture is accepted, because addGlyph works from the page's real size. In a
        // smaller one, a glyph that passed the check in readGlyph could lie outside the picture.
        if (page->width() < descriptor.scaleW || page->height() < descriptor.scaleH) {
            throw FontError(descriptorPath + ": page file " + path + " is smaller than " +
                            std::to_string(descriptor.scaleW) + "x" +
                            std::to_string(descriptor.scaleH));
        }
        pages.push_back(std::move(page));
    }
    std::shared_ptr<BitmapFont> font = build(descriptor, pages);
    FontRegistry::add(font);
    return font;
}

}  // namespace engine
