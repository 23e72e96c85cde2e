/*
 * Sets up a flat, see-through white button with an icon and a count as its label. The count starts
 * at 0 and changes through setCount.
 */
#include "views/gameView/PowerUpButton.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/TextFormat.h"
#include "utils/AssetLoader.h"

namespace {
constexpr float kSkinAlpha = 0.2f;
constexpr float kPadding = 6;

}  // namespace

PowerUpButton::PowerUpButton(const std::string& name, const std::string& textureName,
                             const std::string& font, float fontSize, float iconHeight,
                             float minSize) {
    clearStyleProvider();
    setName(name);
    labelField()->setName(name + "Count");
    setFlatSkin(0xFFFFFF, kSkinAlpha);
    // Without the texture the button shows its count alone.
    if (const engine::Texture* texture =
            AssetLoader::getInstance().assets().getTexture(textureName)) {
        auto icon = std::make_unique<engine::Image>(texture);
        // One factor scales both sides, so the picture keeps its shape: a texture 64 high at icon
        // height 32 is scaled by 0.5.
        icon->setScale(iconHeight / texture->height());
        setIcon(std::move(icon));
    }
    engine::TextFormat format;
    format.font = font;
    format.size = fontSize;
    format.color = 0xFFFFFF;
    setTextFormat(format);
    setPadding(kPadding);
    setGap(kPadding);
    // With a minimum of 44, an icon 20 high needs 32 and gets 44, while one 40 high gets 52.
    setHeight(std::max(minSize, iconHeight + 2 * kPadding));
    setCount(0);
}

void PowerUpButton::setCount(std::int64_t count) { setLabel(std::to_string(count)); }
