// The bitmap fonts of the current engine context by name. Labels name their font and find it
// here when they lay out, so a font registered after a label was made is used as soon as it
// exists.
#pragma once

#include <memory>
#include <string>

#include "engine/text/BitmapFont.h"

namespace engine {

class FontRegistry {
public:
    // Registers `font` under its name; a font already registered under that name is replaced.
    static void add(std::shared_ptr<BitmapFont> font);
    static void remove(const std::string& name);
    static void clear();
    // nullptr when no font has that name.
    static std::shared_ptr<BitmapFont> get(const std::string& name);
    // Changes whenever a font is added or removed; labels compare it to know when to lay out again.
    static unsigned version();
};

}  // namespace engine
