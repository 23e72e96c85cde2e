/*
 * Builds labels and buttons stripped of the theme's style and does the arithmetic that sizes,
 * colours and places them. The label and button builders fill one text format, turning the align
 * word and the letter spacing into engine values through the helpers further down, and give the
 * finished object to the caller to own. Icon buttons look their picture up in the asset store and
 * size it by the truncated scale. The only state is the cache of flat textures, which hangs on the
 * current game context and is emptied when the texture factory changes; the rest works from its
 * arguments and the engine's services.
 */
#include "utils/ViewHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "GameContext.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Services.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"

namespace {
// The flat pictures made so far, by colour and size, and the factory whose pages they are.
struct FlatBitmaps {
    // The map owns the textures and callers get bare pointers into it, so an entry must stay for
    // as long as its picture is shown.
    std::map<std::tuple<std::uint32_t, int, int>, std::unique_ptr<engine::Texture>> made;
    // Only compared with the current factory, never called through, so it may outlive the factory
    // it names.
    engine::TextureFactory* madeBy = nullptr;
};
}  // namespace

std::unique_ptr<engine::Label> ViewHelper::getPreFormattedLabel(
    const std::string& font, double size, std::optional<double> letterSpacing, std::uint32_t color,
    const std::string& align, std::optional<double> width, std::optional<double> height) {
    engine::TextFormat format;
    format.font = font;
    format.size = static_cast<float>(size);
    format.color = color;
    format.align = alignFromText(align);
    // Without a spacing the format keeps its own default, which is not the same request as a
    // spacing of 0.
    if (letterSpacing) {
        format.letterSpacing = static_cast<float>(calcLetterSpacing(*letterSpacing, size));
    }
    auto label = std::make_unique<engine::Label>();
    label->clearStyleProvider();
    label->setFormat(std::move(format));
    if (width) label->setWidth(static_cast<float>(*width));
    if (height) label->setHeight(static_cast<float>(*height));
    return label;
}

// Scales the font size by the ratio of the widths: text 200 wide at size 20 with a limit of 150
// gets size 15. The format is edited as a copy and set again.
void ViewHelper::fitToWidth(engine::Label& label, float widest) {
    if (label.textWidth() <= widest) return;
    engine::TextFormat format = label.format();
    format.size *= widest / label.textWidth();
    label.setFormat(format);
}

std::unique_ptr<engine::Button> ViewHelper::getPreFormattedButton(
    const std::string& font, double size, double letterSpacing, const std::string& label,
    std::uint32_t color, std::optional<std::uint32_t> bgColor, double bgAlpha,
    std::optional<double> width, std::optional<double> height, const std::string& textAlign) {
    auto button = std::make_unique<engine::Button>(label);
    button->clearStyleProvider();
    engine::TextFormat format;
    format.font = font;
    format.size = static_cast<float>(size);
    format.color = color;
    format.kerning = false;
    format.align = alignFromText(textAlign);
    format.letterSpacing = static_cast<float>(calcLetterSpacing(letterSpacing, size));
    button->setTextFormat(std::move(format));
    if (width) button->setWidth(static_cast<float>(*width));
    if (height) button->setHeight(static_cast<float>(*height));
    if (bgColor) {
        auto skin = std::make_unique<engine::Quad>(1, 1, *bgColor);
        // The alpha goes on the skin alone, so a see-through background leaves the button's text
        // at full strength.
        skin->setAlpha(static_cast<float>(bgAlpha));
        button->setUpSkin(std::move(skin));
    }
    button->setContentAlign(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    // One positive dimension is enough to skip this: a width of 100 with no height is not measured
    // here, while two missing or zero dimensions are.
    if (width.value_or(0) <= 0 && height.value_or(0) <= 0) button->validate();
    return button;
}

std::unique_ptr<engine::Button> ViewHelper::getIconButton(const std::string& textureName,
                                                          double refWidth, double factor) {
    auto button = std::make_unique<engine::Button>();
    button->clearStyleProvider();
    button->setName(textureName);
    const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture(textureName);
    if (!texture) return button;
    // The cut to one decimal can leave the button narrower than asked: for a refWidth of 1000, a
    // factor of 0.15 and a texture 400 wide, 0.375 becomes 0.3 and the button is 120 wide, not
    // 150.
    double scale = getScaleToFactor(refWidth, texture->width(), factor);
    button->setUpSkin(std::make_unique<engine::Image>(texture));
    // The skin is stretched to the button, so the scale is given as the button's size.
    button->setWidth(static_cast<float>(texture->width() * scale));
    button->setHeight(static_cast<float>(texture->height() * scale));
    return button;
}

const engine::Texture* ViewHelper::getFlatBitmap(std::uint32_t color, int w, int h) {
    FlatBitmaps& flat = GameContext::current().part<FlatBitmaps>();
    engine::TextureFactory* factory = engine::services().textures;
    if (!factory || w <= 0 || h <= 0) return nullptr;
    // Pages belong to the factory (the renderer) that made them.
    if (factory != flat.madeBy) {
        flat.made.clear();
        flat.madeBy = factory;
    }
    // Drops the bits above red, so 0xFF112233 and 0x112233 share one entry.
    color &= 0xFFFFFF;
    // Looking the key up inserts an empty slot, and the reference stays valid because a map does
    // not move its entries. If no page can be made the slot stays empty and the next call tries
    // again.
    auto& slot = flat.made[{color, w, h}];
    if (slot) return slot.get();
    // Captures colour and size by value, so the factory can be handed the painter itself as well
    // as a first painting and need not rely on this call's locals.
    auto paint = [color, w, h] {
        engine::Bitmap bitmap(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = bitmap.pixel(x, y);
                p[0] = static_cast<std::uint8_t>(color >> 16);
                p[1] = static_cast<std::uint8_t>(color >> 8);
                p[2] = static_cast<std::uint8_t>(color);
                p[3] = 0xFF;
            }
        }
        return bitmap;
    };
    auto page = factory->createPaintedPage(paint(), paint, false);
    if (!page) return nullptr;
    slot = std::make_unique<engine::Texture>(std::move(page), engine::PixelRect{0, 0, w, h});
    return slot.get();
}

// With base 1000, size 300 and factor 0.1 the tenths are 3.33, cut to 3, giving 0.3. A wanted
// scale below 0.1 is cut to 0.
double ViewHelper::getScaleToFactor(double base, double size, double factor) {
    // Evaluated in this order so that the cut lands where the layouts were tuned.
    double tenths = base * factor / size * 10;
    // A picture of no size has no scale that fits; 0 hides it rather than filling the screen.
    if (!std::isfinite(tenths)) return 0;
    return std::trunc(tenths) / 10;
}

// A value of 50 at size 20 gives 1 unit between letters.
double ViewHelper::calcLetterSpacing(double value, double size) { return value * size / 1000; }

// Despite its name, percent is a plain multiplier: 0.5 turns 0xFF8040 into 0x7F4020, as 127.5 is
// cut to 127. Bits above red are dropped from the result.
std::uint32_t ViewHelper::getDarkerColor(std::uint32_t color, double percent) {
    auto channel = [percent](std::uint32_t value) {
        double scaled = static_cast<double>(value & 0xFF) * percent;
        // A channel past either end would spill into its neighbour.
        return static_cast<std::uint32_t>(std::clamp(scaled, 0.0, 255.0));
    };
    return channel(color >> 16) << 16 | channel(color >> 8) << 8 | channel(color);
}

// "hello" becomes "Hello", but "Hello" becomes "hello", so applying it twice to a word with an
// ASCII first letter restores it.
std::string ViewHelper::toTitleCase(std::string text) {
    if (text.empty()) return text;
    unsigned char first = static_cast<unsigned char>(text[0]);
    bool upperOrCaseless = std::toupper(first) == first;
    text[0] = static_cast<char>(upperOrCaseless ? std::tolower(first) : std::toupper(first));
    return text;
}

bool ViewHelper::isUpperCase(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes above 127, hence the unsigned step. An empty text counts as upper case.
        unsigned char byte = static_cast<unsigned char>(c);
        return std::toupper(byte) != byte;
    });
}

// The match is exact, so "Center" with a capital falls through to left.
engine::HorizontalAlign ViewHelper::alignFromText(const std::string& align) {
    if (align == "center") return engine::HorizontalAlign::Center;
    if (align == "right") return engine::HorizontalAlign::Right;
    return engine::HorizontalAlign::Left;
}

float ViewHelper::placeRow(const std::vector<engine::DisplayObject*>& items, float x, float y,
                           float gap) {
    for (engine::DisplayObject* item : items) {
        item->setPosition(x, y);
        x += item->width() + gap;
    }
    // Includes the gap after the last item: widths 10 and 20 from x 5 with gap 3 put the items at
    // 5 and 18 and return 41.
    return x;
}

float ViewHelper::centreColumn(const std::vector<engine::DisplayObject*>& items, float width,
                               float top, float gap) {
    float y = top;
    for (engine::DisplayObject* item : items) {
        item->setPosition((width - item->width()) / 2, y);
        y += item->height() + gap;
    }
    // Takes off the gap added after the last item: heights 20 and 30 from top 10 with gap 5 sit at
    // 10 and 35, and the result is 65.
    return y - gap;
}
