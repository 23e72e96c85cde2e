#include "views/popups/QuitGameConfirmation.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "utils/AssetLoader.h"
#include "utils/ViewHelper.h"
#include "views/App.h"

namespace {
constexpr std::uint32_t kPanelColor = 0x2E86C1;
constexpr float kPanelWidth = 0.8f;     // of the stage width
constexpr float kPadding = 0.06f;       // of the stage width
constexpr float kButtonWidth = 0.3f;    // of the stage width
constexpr float kButtonHeight = 0.07f;  // of the stage height
constexpr float kTitleSize = 18;
constexpr float kButtonTextSize = 12;
}  // namespace

QuitGameConfirmation::QuitGameConfirmation() {
    setName("quitGameConfirmation");
    _added = addEventListener(engine::kEventAddedToStage, [this](engine::Event&) { build(); });
}

void QuitGameConfirmation::build() {
    _added.reset();
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth() * kPanelWidth;
    float padding = stage.stageWidth() * kPadding;
    float f = AssetLoader::getInstance().fontScaleFactor();

    auto panel = std::make_unique<engine::Quad>(width, 1, kPanelColor);
    panel->setName("quitGameConfirmationPanel");
    engine::Quad* background = addChild(std::move(panel));

    auto title = ViewHelper::getPreFormattedLabel(App::myriadProBold, kTitleSize * f, {}, 0xFFFFFF,
                                                  "center", width - 2 * padding);
    title->setText(TITLE);
    title->setName("quitGameConfirmationTitle");
    title->setPosition(padding, padding);
    float buttonsTop = padding + addChild(std::move(title))->height() + padding;

    float buttonWidth = stage.stageWidth() * kButtonWidth;
    float buttonHeight = stage.stageHeight() * kButtonHeight;
    float gap = width - 2 * padding - 2 * buttonWidth;
    auto resume = makeButton(RESUME, buttonWidth, buttonHeight);
    resume->setPosition(padding, buttonsTop);
    _resume = closeOnTouchEnd(addChild(std::move(resume)), RESUME);
    auto quit = makeButton(QUIT, buttonWidth, buttonHeight);
    quit->setPosition(padding + buttonWidth + gap, buttonsTop);
    _quit = closeOnTouchEnd(addChild(std::move(quit)), QUIT);
    background->setHeight(buttonsTop + buttonHeight + padding);
}

std::unique_ptr<engine::Button> QuitGameConfirmation::makeButton(const std::string& result,
                                                                 float width, float height) {
    float f = AssetLoader::getInstance().fontScaleFactor();
    auto button = ViewHelper::getPreFormattedButton(
        App::myriadProBold, kButtonTextSize * f, 0, result, 0xFFFFFF,
        ViewHelper::getDarkerColor(kPanelColor, 0.75), 1, width, height);
    button->setName(result);
    return button;
}

engine::Handle QuitGameConfirmation::closeOnTouchEnd(engine::Button* button, const char* result) {
    // Any end of a touch that began on the button answers, also one that slid off it first.
    return button->addEventListener(engine::kEventTouch, [this, result](engine::Event& event) {
        auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
        if (touch && touch->touch().phase == engine::TouchPhase::Ended) close(result);
    });
}

void QuitGameConfirmation::close(const std::string& result) {
    // Kept alive until the end of this event so that "CLOSED" can still be raised from here.
    std::unique_ptr<engine::DisplayObject> self = engine::PopUpManager::removePopUp(this);
    dispatchEventWith(CLOSED, result);
    if (self) engine::disposeLater(std::move(self));
}
