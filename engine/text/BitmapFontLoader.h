// Reads a glyph texture with its AngelCode BMFont XML descriptor into a bitmap font registered
// under the face name the descriptor gives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphDescriptor.h"

namespace engine {

class TextureFactory;

class BitmapFontLoader {
public:
    // Parses descriptor text; `source` names it in errors. Throws FontError with the source, the
    // line and the reason for malformed XML, a missing element or attribute, a value that is not
    // a number, or a glyph outside its page.
    static GlyphDescriptor parse(std::string_view xml, const std::string& source);
    // Reads the descriptor file and its pages (page files are relative to the descriptor's
    // folder), registers the font under its face name and returns it. Throws FontError.
    static std::shared_ptr<BitmapFont> load(const std::string& descriptorPath,
                                            TextureFactory& textures);
    // Makes the font from a parsed descriptor and its uploaded pages, in page id order.
    static std::shared_ptr<BitmapFont> build(
        const GlyphDescriptor& descriptor, const std::vector<std::shared_ptr<TexturePage>>& pages);
};

}  // namespace engine
