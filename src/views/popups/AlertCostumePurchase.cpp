/*
 * Builds the prompt in one downward pass: build() carries a running `top` from the picture to the
 * price line to the buttons, each step placing its children below the last. Sizes are fractions of
 * the stage, read once while building, so stage() must be set by then. A tap on either button ends
 * in close(), which takes the prompt off the pop-up layer and then reports the answer. Nothing is
 * bought here; that is left to whoever listens for CLOSED.
 */
#include "views/popups/AlertCostumePurchase.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kWidth = 0.75f;          // of the stage width
constexpr float kPadding = 0.06f;        // of the stage width
constexpr float kPictureWidth = 0.45f;   // of the stage width at most
constexpr float kPictureHeight = 0.16f;  // of the stage height at most
constexpr double kCoinFactor = 0.09;     // of the stage width
constexpr double kButtonFactor = 0.16;   // of the stage width
constexpr float kButtonGap = 0.1f;       // of the stage width
constexpr float kPriceSize = 16;
}  // namespace

AlertCostumePurchase::AlertCostumePurchase(std::string category, std::string name,
                                           std::string price)
    : _category(std::move(category)), _name(std::move(name)), _price(std::move(price)) {
    setName("alertCostumePurchase");
}

void AlertCostumePurchase::build() {
    const engine::Stage& stage = *this->stage();
    const float width = stage.stageWidth() * kWidth;
    const float padding = stage.stageWidth() * kPadding;
    // Added first so that it lies behind everything else. Its height of 1 only holds the place
    // until the content below has been laid out and can be measured.
    auto box = std::make_unique<engine::Quad>(width, 1, BOX_COLOR);
    box->setName("alertCostumePurchaseBox");
    engine::Quad* background = addChild(std::move(box));
    float top = addPicture(width, padding) + padding;
    top = addPrice(width, top) + padding;
    addButtons(width, top);
    background->setHeight(getBounds(this).bottom() + padding);
}

float AlertCostumePurchase::addPicture(float width, float top) {
    const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture(_name);
    // Without a texture `top` comes back unchanged, so the price moves up into the picture's
    // place.
    if (!texture) return top;
    const engine::Stage& stage = *this->stage();
    auto picture = std::make_unique<engine::Image>(texture);
    // The smaller ratio keeps the proportions and respects both limits. On a 400 x 800 stage a 200
    // x 200 texture gets min(180 / 200, 128 / 200) = 0.64 and is shown 128 x 128.
    picture->setScale(std::min(stage.stageWidth() * kPictureWidth / texture->width(),
                               stage.stageHeight() * kPictureHeight / texture->height()));
    picture->setName("alertCostumePicture");
    picture->setPosition((width - picture->width()) / 2, top);
    return top + addChild(std::move(picture))->height();
}

float AlertCostumePurchase::addPrice(float width, float top) {
    const engine::Stage& stage = *this->stage();
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto line = std::make_unique<engine::Sprite>();
    line->setName("alertCostumePrice");
    line->setTouchable(false);
    float height = 0;
    if (const engine::Texture* coin = AssetLoader::getInstance().assets().getTexture("coin.png")) {
        auto picture = std::make_unique<engine::Image>(coin);
        picture->setScale(static_cast<float>(
            ViewHelper::getScaleToFactor(stage.stageWidth(), coin->width(), kCoinFactor)));
        height = line->addChild(std::move(picture))->height();
    }
    auto price =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kPriceSize * f, {}, 0xFFFFFF);
    price->setText(_price);
    price->setName("alertCostumePriceText");
    engine::Label* label = line->addChild(std::move(price));
    // The coin's height serves as the measure for the offset: beside a coin 36 high the text
    // starts at x = 45, centred on the coin's middle.
    label->setPosition(height * 1.25f, (height - label->height()) / 2);
    const float lineHeight = std::max(height, label->height());
    // The width is read once both children are in place, so that coin and text are centred as a
    // pair.
    line->setPosition((width - line->width()) / 2, top);
    addChild(std::move(line));
    return top + lineHeight;
}

void AlertCostumePurchase::addButtons(float width, float top) {
    const float stageWidth = stage()->stageWidth();
    auto yes = ViewHelper::getIconButton("whiteTick.png", stageWidth, kButtonFactor);
    auto no = ViewHelper::getIconButton("whiteWrong.png", stageWidth, kButtonFactor);
    yes->setName(YES);
    no->setName(NO);
    const float gap = stageWidth * kButtonGap;
    // Centres both buttons and the gap as one group. With a box 300 wide, buttons 64 wide and a
    // gap of 40, `left` is 66 and the second button starts at 170.
    const float left = (width - yes->width() - gap - no->width()) / 2;
    yes->setPosition(left, top);
    no->setPosition(left + yes->width() + gap, top);
    _yes =
        addChild(std::move(yes))->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
            close(YES);
        });
    _no =
        addChild(std::move(no))->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
            close(NO);
        });
}

// When removePopUp() hands nothing back, the prompt stays with its owner and only the event is
// raised.
void AlertCostumePurchase::close(const std::string& result) {
    // Kept alive until the end of this event so that "CLOSED" can still be raised from here.
    std::unique_ptr<engine::DisplayObject> self = engine::PopUpManager::removePopUp(this);
    dispatchEventWith(CLOSED, result);
    if (self) engine::disposeLater(std::move(self));
}
