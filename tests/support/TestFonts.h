// Fonts for layout tests, made in memory so every advance is known exactly.
#pragma once

#include <memory>
#include <string>

#include "FakeTextureFactory.h"
#include "engine/text/BitmapFont.h"

// A font of size 10 and line height 12 (baseline 9): every letter and digit of `characters`
// advances 10 and draws an 8 by 9 picture one unit in from the pen; the space advances 5 and
// draws nothing.
inline std::shared_ptr<engine::BitmapFont> makeGridFont(const std::string& name,
                                                        const std::u32string& characters =
                                                            U"abcdefghijklmnopqrstuvwxyz"
                                                            U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                            U"0123456789.,!?") {
    auto font = std::make_shared<engine::BitmapFont>(name, 10.0f, 12.0f, 9.0f);
    font->addPage(std::make_shared<FakeTexturePage>(512, 512, true));
    int index = 0;
    for (char32_t c : characters) {
        engine::Glyph glyph;
        glyph.id = c;
        glyph.region = {(index % 50) * 10, (index / 50) * 10, 8, 9};
        glyph.xOffset = 1;
        glyph.yOffset = 0;
        glyph.xAdvance = 10;
        font->addGlyph(glyph);
        ++index;
    }
    engine::Glyph space;
    space.id = U' ';
    space.xAdvance = 5;
    font->addGlyph(space);
    return font;
}
