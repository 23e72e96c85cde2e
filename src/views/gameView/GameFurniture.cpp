/*
 * Adds the shared controls to a game's screen and keeps plain pointers to update them later. The
 * screen owns the controls; this object owns the listeners, the power-up bar and the delayed label
 * move, which clear() releases. The screen must be on the stage before anything is added, because
 * sizes come from it. Level, speed-up and power-up updates do nothing until the buttons exist,
 * whereas showQuestion() needs addQuestionLabel() first.
 */
#include "views/gameView/GameFurniture.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"

namespace {
AssetLoader& assetLoader() { return AssetLoader::getInstance(); }

float fontScale() { return static_cast<float>(assetLoader().fontScaleFactor()); }
}  // namespace

GameFurniture::GameFurniture(engine::Sprite& screen, engine::LocalClock& clock)
    : _screen(screen), _clock(clock) {}

engine::Quad* GameFurniture::addBackground(engine::Sprite& screen, std::uint32_t color) {
    const engine::Stage& stage = *screen.stage();
    auto bg = std::make_unique<engine::Quad>(stage.stageWidth(), stage.stageHeight(), color);
    bg->setName("gameBackground");
    // Children draw in the order they are added, so this has to run before the other controls.
    return screen.addChild(std::move(bg));
}

void GameFurniture::addButtons(std::function<void()> back, const std::string& level,
                               PowerUpHandlers& handlers, const engine::Rect& timerBar) {
    const engine::Stage& stage = *_screen.stage();
    float width = stage.stageWidth(), height = stage.stageHeight();
    // One size serves the back button and the indicators on the other side, so both ends of the
    // top row share a centre line and the button never falls below the minimum touch size.
    float size = std::max(GameStyle::MIN_TOUCH, width * GameStyle::BACK_WIDTH);
    addBackButton(size, std::move(back));
    addLevelIndicator(size, level);
    // The bar is built in place and keeps working with the handlers passed in, so they have to
    // outlive it or clear() must come first.
    _powerUps.emplace(_screen, handlers, GameStyle::POWER_UP_COUNT_SIZE * fontScale(),
                      height * GameStyle::POWER_UP_ICON);
    refreshPowerUps();
    _powerUps->layOut(timerBar, width * GameStyle::MARGIN, height);
}

void GameFurniture::addBackButton(float size, std::function<void()> back) {
    float width = _screen.stage()->stageWidth();
    auto button = ViewHelper::getIconButton("back.png", width, GameStyle::BACK_WIDTH);
    button->setName("backButton");
    // Makes the button a square of the touch size, whatever size the icon came with.
    button->setWidth(size);
    button->setHeight(size);
    float margin = width * GameStyle::MARGIN;
    button->setPosition(margin, margin);
    _backButton = _screen.addChild(std::move(button));
    // The listener owns the callback, so clear() also lets go of whatever the callback holds.
    _listeners.push_back(_backButton->addEventListener(
        engine::kEventTriggered, [back = std::move(back)](engine::Event&) { back(); }));
}

void GameFurniture::addLevelIndicator(float size, const std::string& level) {
    float width = _screen.stage()->stageWidth();
    float margin = width * GameStyle::MARGIN;
    auto indicator = std::make_unique<engine::Image>(
        assetLoader().assets().getTexture("faster_indicator_0.png"));
    indicator->setName("fasterIndicator");
    indicator->setTouchable(false);
    // The icon is 0.8 of the button's height: with a button of 50 it is 40 high and sits 5 below
    // the margin. A missing texture leaves the scale untouched.
    if (indicator->texture()) indicator->setScale(size * 0.8f / indicator->texture()->height());
    indicator->setPosition(width - margin - indicator->width(),
                           margin + (size - indicator->height()) / 2);
    _fasterIndicator = _screen.addChild(std::move(indicator));
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, LEVEL_SIZE * fontScale(),
                                                  {}, 0xFFFFFF, "right");
    label->setName("levelIndicator");
    label->setText("L" + level);
    // Placed leftwards from the indicator, so the indicator needs its position and the label its
    // text before this.
    label->setPosition(_fasterIndicator->x() - margin - label->width(),
                       margin + (size - label->height()) / 2);
    _levelIndicator = _screen.addChild(std::move(label));
}

void GameFurniture::addQuestionLabel(float size) {
    auto label =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, size * fontScale(), {}, 0xFFFFFF,
                                         "center", _screen.stage()->stageWidth());
    label->setName("questionLabel");
    // Stays hidden until showQuestion() has positioned it, so it is not seen at its initial place.
    label->setVisible(false);
    label->setTouchable(false);
    _questionLabel = _screen.addChild(std::move(label));
}

void GameFurniture::showQuestion(const std::string& text) {
    _questionLabel->setText(text);
    // A new question within the delay replaces the pending move, and a label already on show
    // changes its text at once.
    _labelDelay = _clock.after(LABEL_DELAY_MS, [this] {
        _labelDelay.reset();
        // Without a back button the label starts at the top of the screen.
        float top = _backButton ? _backButton->y() + _backButton->height() : 0;
        _questionLabel->setPosition(0, top);
        _questionLabel->setVisible(true);
    });
}

void GameFurniture::showLevel(const std::string& level) {
    if (_levelIndicator) _levelIndicator->setText("L" + level);
}

void GameFurniture::showSpeedUps(int count) {
    if (!_fasterIndicator) return;
    // The count picks the picture by name, so 2 asks for faster_indicator_2.png.
    const engine::Texture* texture =
        assetLoader().assets().getTexture("faster_indicator_" + std::to_string(count) + ".png");
    // A count without a picture keeps the one shown before.
    if (texture) _fasterIndicator->setTexture(texture);
}

void GameFurniture::refreshPowerUps() {
    if (_powerUps) _powerUps->refresh();
}

void GameFurniture::clear() {
    _listeners.clear();
    _powerUps.reset();
    // Cancels a pending move, whose callback would otherwise still reach for the label.
    _labelDelay.reset();
}
