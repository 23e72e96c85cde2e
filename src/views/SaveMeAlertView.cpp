/*
 * Lays out the offer panel from top to bottom and turns its three possible endings, yes, no and
 * the bar running out, into one result. The buttons and the bar all lead to finish(), which lets
 * only the first of them through, stops the rest and raises the event. If the listener leaves the
 * offer open, finish() closes it. The bar starts as soon as it is built, so the offer is already
 * counting down when build() returns.
 */
#include "views/SaveMeAlertView.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "GameContext.h"
#include "controls/ProgressBar.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/PowerUpTable.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kWidth = 0.6f;   // of the stage width
constexpr float kHeight = 0.4f;  // of the stage height
constexpr float kTitleSize = 10;
constexpr float kPriceSize = 10;
constexpr float kButtonWidth = 0.3f;     // of the panel width
constexpr float kBarWidth = 0.9f;        // of the panel width
constexpr float kBarHeight = 0.05f;      // of the panel height
constexpr float kBatteryHeight = 0.12f;  // of the panel height
}  // namespace

// The offer has a clock of its own, made from the context's clock, and sets it on itself before
// anything is built, so the bar finds it in place when it starts.
SaveMeAlertView::SaveMeAlertView(std::uint32_t bgColor, std::string title, float bgAlpha)
    : _clock(GameContext::current().clock()),
      _bgColor(bgColor),
      _title(std::move(title)),
      _bgAlpha(bgAlpha) {
    setName("saveMeAlert");
    setClock(&_clock);
}

void SaveMeAlertView::build() {
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth() * kWidth, height = stage.stageHeight() * kHeight;
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto panel = std::make_unique<engine::Quad>(width, height, _bgColor);
    // The alpha is set on the background quad alone, so the title, price and buttons stay opaque
    // on a translucent panel.
    panel->setAlpha(_bgAlpha);
    addChild(std::move(panel));
    addTitle(width, height * 0.08f, f);
    addPrice(width, height * 0.3f, f);
    float buttonsBottom = addButtons(width, height * 0.52f);
    // The bar normally sits at 85% of the panel's height but gives way to tall buttons. On a panel
    // 600 high that is 510; buttons ending at 500 push it to 500 + 30 = 530.
    addBar(width, std::max(buttonsBottom + height * 0.05f, height * 0.85f));
}

void SaveMeAlertView::addTitle(float width, float top, float f) {
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTitleSize * f, {},
                                                  0xFFFFFF, "center", width * 0.9f);
    title->setWordWrap(true);
    title->setText(_title);
    title->setName("saveMeTitle");
    title->setPosition(width * 0.05f, top);
    addChild(std::move(title));
}

void SaveMeAlertView::addPrice(float width, float top, float f) {
    auto price = std::make_unique<engine::Sprite>();
    price->setTouchable(false);
    price->setName("saveMePrice");
    float batteryHeight = width / kWidth * kHeight * kBatteryHeight;
    // Stays 0 when the battery texture is missing, and the price is then the number alone.
    float batteryWidth = 0;
    if (const engine::Texture* texture =
            AssetLoader::getInstance().assets().getTexture(PowerUpTable::BATTERY.icon)) {
        auto battery = std::make_unique<engine::Image>(texture);
        // Turned a quarter: the picture's width becomes its height on screen.
        battery->setScale(batteryHeight / texture->width());
        battery->setRotation(static_cast<float>(std::numbers::pi / 2));
        // The quarter turn about the top left corner swings the picture to the left of x = 0;
        // moving it by its width on screen brings its left edge back to 0.
        battery->setX(battery->width());
        batteryWidth = battery->width();
        price->addChild(std::move(battery));
    }
    auto label =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kPriceSize * f, {}, 0xFFFFFF);
    label->setText("1");
    label->setPosition(batteryWidth + 6, (batteryHeight - label->height()) / 2);
    price->addChild(std::move(label));
    // Centred only after both children are in, because the sprite's width comes from them.
    price->setPosition((width - price->width()) / 2, top);
    addChild(std::move(price));
}

float SaveMeAlertView::addButtons(float width, float top) {
    auto yes = ViewHelper::getIconButton("yes.png", width, kButtonWidth);
    auto no = ViewHelper::getIconButton("no.png", width, kButtonWidth);
    yes->setName(YES);
    no->setName(NO);
    // Small buttons are widened to the least touch size before the layout below reads their sizes;
    // doing it later would make them overlap the gap or the bar.
    for (engine::Button* button : {yes.get(), no.get()}) {
        if (button->width() < GameStyle::MIN_TOUCH) button->setWidth(GameStyle::MIN_TOUCH);
        if (button->height() < GameStyle::MIN_TOUCH) button->setHeight(GameStyle::MIN_TOUCH);
    }
    float gap = width * 0.08f;
    // Centres the pair with its gap: on a panel 500 wide with buttons of 150, the gap is 40, yes
    // starts at 80 and no at 270.
    float left = (width - yes->width() - no->width() - gap) / 2;
    yes->setPosition(left, top);
    no->setPosition(left + yes->width() + gap, top);
    float bottom = top + std::max(yes->height(), no->height());
    // The battery is taken before finish() announces the answer, so a listener that continues the
    // game finds it already spent. finish() has to stay the last call, since the offer may be gone
    // when it returns.
    _yes = yes->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        SoundManager::getInstance().playSoundOnceById("NextButton");
        UserDataModel::getInstance().removeABonus(UserDataModel::BONUS_BATTERIES);
        finish(YES);
    });
    _no = no->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        SoundManager::getInstance().playSoundOnceById("BackButton");
        finish(NO);
    });
    // Ownership passes to the panel here, so positions, listeners and the bottom edge have to be
    // dealt with before these moves.
    addChild(std::move(yes));
    addChild(std::move(no));
    return bottom;
}

void SaveMeAlertView::addBar(float width, float top) {
    auto bar = std::make_unique<ProgressBar>();
    bar->setName("saveMeBar");
    bar->setStartColor(0xFFFFFF);
    bar->setMiddleColor(0xFFFFFF);
    bar->setEndColor(0xFFFFFF);
    bar->setInnerColor(_bgColor);
    // The height is cut to a whole number and never falls below 6, which keeps the bar visible on
    // small stages.
    int barHeight = static_cast<int>(std::max(6.0f, width / kWidth * kHeight * kBarHeight));
    bar->initialise(static_cast<int>(width * kBarWidth), barHeight, 4);
    bar->setPosition(width * (1 - kBarWidth) / 2, top);
    _bar = addChild(std::move(bar));
    // Listening begins before the bar starts, so its completion cannot be missed. A bar that
    // completes while the offer is not a pop-up gives no result.
    _complete = _bar->addEventListener(AppEvent::COMPLETE, [this](engine::Event&) {
        if (engine::PopUpManager::isPopUp(this)) finish(TIME_COMPLETE);
    });
    _bar->start(OFFER_SECONDS);
}

// The flag is set before the event goes out, so a second tap, or a listener that leads back here,
// cannot raise another result. The button and bar handles are dropped and the bar stopped for the
// same reason.
void SaveMeAlertView::finish(const std::string& result) {
    if (_finished) return;
    _finished = true;
    _yes.reset();
    _no.reset();
    _complete.reset();
    if (_bar) _bar->stop();
    // The listener may close and dispose of this offer; nothing of it is touched afterwards.
    auto alive = lifeToken();
    dispatchEventWith(AppEvent::SAVE_ME_TIME_OUT, result);
    // The life check comes first, so a destroyed offer is never passed to the pop-up manager.
    // Disposal is deferred because this usually runs inside an event of the offer's own child.
    if (engine::isAlive(alive) && engine::PopUpManager::isPopUp(this)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(this));
    }
}
