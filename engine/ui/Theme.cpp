/*
 * Builds a plain default style and keeps the installed theme as a part of the current engine
 * context, so installing, removing and reading act on whichever context is current.
 */
#include "engine/ui/Theme.h"

#include <optional>

#include "engine/runtime/EngineContext.h"

namespace engine {

namespace {
struct Installed {
    std::optional<Theme> theme;
};

std::optional<Theme>& installed() { return EngineContext::current().part<Installed>().theme; }
}  // namespace

Theme Theme::stock(const std::string& fontName, float fontSize) {
    Theme theme;
    theme.labelFormat.font = fontName;
    theme.labelFormat.size = fontSize;
    theme.labelFormat.color = 0x333333;
    // Copied once the font, size and colour are set, so buttons share them and differ in
    // alignment.
    theme.buttonFormat = theme.labelFormat;
    theme.buttonFormat.align = HorizontalAlign::Center;
    theme.buttonFormat.verticalAlign = VerticalAlign::Middle;
    return theme;
}

void Theme::install(const Theme& theme) { installed() = theme; }

void Theme::uninstall() { installed().reset(); }

const Theme* Theme::current() { return installed() ? &*installed() : nullptr; }

}  // namespace engine
