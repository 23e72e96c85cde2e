// Pre-formatted labels and buttons for every screen, and the small sums that size pictures and
// type relative to the stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Alignment.h"

namespace engine {
class Button;
class DisplayObject;
class Label;
class Texture;
}  // namespace engine

class ViewHelper {
public:
    ViewHelper() = delete;

    // A label that takes nothing from the theme, drawing in the bitmap font `font` at `size`.
    // `align` is "left", "center" or "right"; a width or height fixes the label's box. A letter
    // spacing is given in thousandths of the size.
    static std::unique_ptr<engine::Label> getPreFormattedLabel(
        const std::string& font, double size, std::optional<double> letterSpacing = std::nullopt,
        std::uint32_t color = 0x000000, const std::string& align = "left",
        std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt);

    // A button that takes nothing from the theme, its label in `font` at `size` without kerning,
    // its content centred. With `bgColor` its skin is a flat quad of that colour at `bgAlpha`. A
    // button given neither a positive width nor height is measured at once.
    static std::unique_ptr<engine::Button> getPreFormattedButton(
        const std::string& font, double size, double letterSpacing = 0,
        const std::string& label = "button", std::uint32_t color = 0xFFFFFF,
        std::optional<std::uint32_t> bgColor = std::nullopt, double bgAlpha = 1,
        std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt,
        const std::string& textAlign = "center");

    // A button named `textureName`, skinned with that texture of the asset store and sized so it
    // spans `factor` of `refWidth` (the scale cut to one decimal). A name the store lacks gives
    // an unskinned button of no size.
    static std::unique_ptr<engine::Button> getIconButton(const std::string& textureName,
                                                         double refWidth, double factor);

    // A texture of w by h pixels in the opaque `color`. Textures are made once per colour and size
    // and live as long as the game context, as the asset store's do; nullptr without a texture
    // factory.
    static const engine::Texture* getFlatBitmap(std::uint32_t color, int w = 1, int h = 1);

    // The scale at which something `size` long spans `factor` of `base`, cut (not rounded) to
    // one decimal: int(base * factor / size * 10) / 10.
    static double getScaleToFactor(double base, double size, double factor);
    // Letter spacing given in thousandths of the font size, in stage units.
    static double calcLetterSpacing(double value, double size);
    // Each of red, green and blue times `percent`, cut to a whole number (kept within 0 to 255).
    static std::uint32_t getDarkerColor(std::uint32_t color, double percent = 0.1);
    // Swaps the case of the first character: upper case or caseless becomes lower case, anything
    // else upper case. Only ASCII letters have a case here.
    static std::string toTitleCase(std::string text);
    // Whether upper-casing the text leaves it unchanged.
    static bool isUpperCase(const std::string& text);

    // Shrinks the label's font so its text is at most `widest` wide; a text that fits is left.
    static void fitToWidth(engine::Label& label, float widest);

    // Places `items` side by side from `x` at the height `y`, `gap` apart; returns where a next
    // one would go.
    static float placeRow(const std::vector<engine::DisplayObject*>& items, float x, float y,
                          float gap);
    // Stacks `items` from `top` down, `gap` apart, each centred across `width`; returns the bottom
    // of the last.
    static float centreColumn(const std::vector<engine::DisplayObject*>& items, float width,
                              float top, float gap);

    // "left", "center" and "right"; anything else is left.
    static engine::HorizontalAlign alignFromText(const std::string& align);
};
