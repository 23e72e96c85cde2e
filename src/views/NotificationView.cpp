/*
 * Builds the reward banner from the stage's size and runs its whole life on one clock. The texts
 * are laid out before the box, since their wrapped height decides how tall the box must be. The
 * slide in, the wait and the slide out form a chain: completion of the first tween starts the
 * second, and completion of the second takes the banner off its parent and disposes of it.
 */
#include "views/NotificationView.h"

#include <algorithm>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kBoxWidth = 0.9f;    // of the stage width
constexpr float kBoxHeight = 0.1f;   // of the stage height, at least
// What is left of the least height is split into equal paddings, so an icon with one padding above
// and one below fills that height exactly.
constexpr float kIconHeight = 0.7f;  // of the least box height
constexpr float kBorder = 2;
constexpr float kMessageSize = 12;
constexpr float kMessage2Size = 9;
}  // namespace

// The strips lie inside the given size, so the border does not make the box larger. The fill is
// added first so that the translucent strips lie over it.
std::unique_ptr<engine::QuadBatch> NotificationView::getBoxWithBorder(float width, float height,
                                                                      std::uint32_t fill,
                                                                      std::uint32_t border,
                                                                      float thickness) {
    constexpr float kBorderAlpha = 0.7f;
    auto box = std::make_unique<engine::QuadBatch>();
    box->addQuad({0, 0, width, height}, fill);
    box->addQuad({0, 0, thickness, height}, border, kBorderAlpha);
    box->addQuad({0, 0, width, thickness}, border, kBorderAlpha);
    box->addQuad({width - thickness, 0, thickness, height}, border, kBorderAlpha);
    box->addQuad({0, height - thickness, width, thickness}, border, kBorderAlpha);
    return box;
}

NotificationView::NotificationView(std::string message, std::string message2, std::string iconID,
                                   std::uint32_t color)
    : _message(std::move(message)),
      _message2(std::move(message2)),
      _iconID(std::move(iconID)),
      _color(color) {
    setName("notificationView");
}

// On a stage 1000 high the least box height is 100, the icon 70 and the padding 15. Texts 90 high
// together then need 90 + 30 = 120, so the box grows to 120 and the icon and texts are centred in
// that.
void NotificationView::build() {
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth() * kBoxWidth;
    float minHeight = stage.stageHeight() * kBoxHeight;
    float padding = minHeight * (1 - kIconHeight) / 2;
    engine::Image* icon = addIcon(minHeight * kIconHeight);
    // Without an icon the texts start one padding from the left and get the freed width.
    float textLeft = padding + (icon ? icon->width() + padding : 0);
    float textsHeight = addTexts(textLeft, width - textLeft - padding);
    _boxHeight = std::max(minHeight, textsHeight + 2 * padding);
    // The box can only be made once the texts are measured, so it is inserted at index 0 to lie
    // behind the icon and labels already added.
    addChildAt(getBoxWithBorder(width, _boxHeight, _color, 0xFFFFFF, kBorder), 0);
    if (icon) icon->setPosition(padding, (_boxHeight - icon->height()) / 2);
    float top = (_boxHeight - textsHeight) / 2;
    _messageLabel->setY(top);
    _message2Label->setY(top + _messageLabel->height());
    // Starts exactly one box height above the stage's top edge, so nothing shows before the slide.
    setPosition((stage.stageWidth() - width) / 2, -_boxHeight);
    slideIn();
}

// Returns nullptr when there is no texture for the icon's name; build() then lays the banner out
// without a picture.
engine::Image* NotificationView::addIcon(float height) {
    const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture(_iconID);
    if (!texture) return nullptr;
    auto icon = std::make_unique<engine::Image>(texture);
    // One scale for both axes keeps the picture's proportions, so its width varies and build()
    // reads it back.
    icon->setScale(height / texture->height());
    icon->setName("notificationIcon");
    return addChild(std::move(icon));
}

float NotificationView::addTexts(float left, float width) {
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto message = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kMessageSize * f, {},
                                                    0xFFFFFF, "center", width);
    message->setText(_message);
    message->setWordWrap(true);
    message->setName("notificationMessage");
    message->setX(left);
    auto message2 = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kMessage2Size * f, {},
                                                     0xFFFFFF, "center", width);
    message2->setText(_message2);
    message2->setWordWrap(true);
    message2->setName("notificationMessage2");
    message2->setX(left);
    // The banner owns the labels from here on; the raw pointers stay so that build() can place
    // them vertically once the box height is known.
    _messageLabel = addChild(std::move(message));
    _message2Label = addChild(std::move(message2));
    return _messageLabel->height() + _message2Label->height();
}

void NotificationView::slideIn() {
    auto tween = std::make_shared<engine::Tween>(this, SLIDE_SECONDS);
    tween->animate(engine::Tween::Property::Y, 0).onComplete({lifeToken(), [this] { slideOut(); }});
    _slide = clock().juggler().add(tween, lifeToken());
    SoundManager::getInstance().playSoundOnceById("Achievement");
}

// With the wait as this tween's delay, the banner lasts 0.5 + 3 + 0.5 = 4 seconds. Disposal is
// deferred because the callback runs inside the banner's own animation.
void NotificationView::slideOut() {
    auto tween = std::make_shared<engine::Tween>(this, SLIDE_SECONDS);
    tween->setDelay(SHOW_SECONDS)
        .animate(engine::Tween::Property::Y, -_boxHeight)
        .onComplete({lifeToken(), [this] { engine::disposeLater(removeFromParent()); }});
    _slide = clock().juggler().add(tween, lifeToken());
}
