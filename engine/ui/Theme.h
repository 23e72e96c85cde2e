// The toolkit's shared style: what controls take when nobody set it on them. The game installs
// the stock theme once at start; a control whose style provider is cleared takes nothing from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/TextFormat.h"

namespace engine {

struct Theme {
    TextFormat labelFormat;
    TextFormat buttonFormat;
    // Buttons without a skin of their own get flat quads of these colours.
    std::uint32_t buttonUpColor = 0xE0E0E0;
    std::uint32_t buttonDownColor = 0xB0B0B0;
    std::uint32_t buttonSelectedColor = 0x9EC9F5;
    float buttonAlpha = 1;
    float buttonPadding = 8;

    // The toolkit's own style, drawing text in the font registered as `fontName` at `fontSize`.
    static Theme stock(const std::string& fontName, float fontSize = 16);
    // Makes `theme` the style of every control that has not cleared its style provider,
    // including controls made earlier (they take it when next laid out).
    static void install(const Theme& theme);
    // Removes the installed theme.
    static void uninstall();
    // The installed theme, or nullptr.
    static const Theme* current();
};

}  // namespace engine
