#include "views/popups/QuitGameConfirmation.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"

namespace {
constexpr std::uint32_t kPanelColor = 0x2E86C1;
constexpr float kPanelWidth = 0.8f;     // of the stage width
constexpr float kMaxPanelSize = 0.96f;  // of the stage's width and height, at the most
constexpr float kPadding = 0.06f;       // of the stage's shorter side
constexpr float kButtonWidth = 0.3f;    // of the stage width
constexpr float kButtonHeight = 0.07f;  // of the stage height
constexpr float kButtonTextSize = 12;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

QuitGameConfirmation::QuitGameConfirmation() { setName("quitGameConfirmation"); }

void QuitGameConfirmation::build() {
    auto panel = std::make_unique<engine::Quad>(1, 1, kPanelColor);
    panel->setName("quitGameConfirmationPanel");
    _panel = addChild(std::move(panel));

    float f = AssetLoader::getInstance().fontScaleFactor();
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, GameStyle::TITLE_SIZE * f,
                                                  {}, 0xFFFFFF, "center");
    title->setText(TITLE);
    title->setName("quitGameConfirmationTitle");
    _title = addChild(std::move(title));

    _resumeButton = addChild(makeButton(RESUME));
    _resume = closeOnTouchEnd(_resumeButton, RESUME);
    _quitButton = addChild(makeButton(QUIT));
    _quit = closeOnTouchEnd(_quitButton, QUIT);
    layOut();
    _resized = addEventListener(engine::kEventStageResize, [this](engine::Event&) { layOut(); });
}

namespace {
void setTextSize(engine::Button& button, float size) {
    engine::TextFormat format = button.labelField()->format();
    format.size = size;
    button.setTextFormat(std::move(format));
}

}  // namespace

// Sizes come from the stage as it is now. A button is as large as its label needs and never
// smaller than a fingertip; the panel widens, up to nearly the stage's width, to hold both; where
// even that is too small (a dense screen in a small window), the texts get smaller instead.
void QuitGameConfirmation::layOut() {
    const engine::Stage& stage = *this->stage();
    float stageWidth = stage.stageWidth();
    float padding = std::min(stageWidth, stage.stageHeight()) * kPadding;
    float widest = stageWidth * kMaxPanelSize;
    float roomForButton = (widest - 3 * padding) / 2;
    engine::Point label = fitButtonLabels(roomForButton);
    float buttonWidth =
        std::min(std::max({stageWidth * kButtonWidth, label.x + label.y / 2, GameStyle::MIN_TOUCH}),
                 roomForButton);
    float buttonHeight =
        std::max({stage.stageHeight() * kButtonHeight, 1.5f * label.y, GameStyle::MIN_TOUCH});
    float width = std::clamp(2 * buttonWidth + 3 * padding, stageWidth * kPanelWidth, widest);

    fitTitle(width - 2 * padding, stage.stageHeight() * kMaxPanelSize - 3 * padding - buttonHeight);
    _title->setPosition(padding, padding);
    float buttonsTop = padding + _title->height() + padding;
    for (engine::Button* button : {_resumeButton, _quitButton}) {
        button->setWidth(buttonWidth);
        button->setHeight(buttonHeight);
        button->validate();
    }
    _resumeButton->setPosition(padding, buttonsTop);
    _quitButton->setPosition(width - padding - buttonWidth, buttonsTop);
    _panel->setWidth(width);
    _panel->setHeight(buttonsTop + buttonHeight + padding);
}

engine::Point QuitGameConfirmation::fitButtonLabels(float room) {
    float textSize = kButtonTextSize * fontScale();
    // Measured apart from the buttons, whose own layout may have boxed their labels.
    engine::Point label;
    for (engine::Button* button : {_resumeButton, _quitButton}) {
        engine::TextFormat format = button->labelField()->format();
        format.size = textSize;
        engine::TextField probe(button->label(), format);
        label.x = std::max(label.x, probe.textWidth());
        label.y = std::max(label.y, probe.textHeight());
    }
    // A quarter of the label's height of space on either side of it.
    float needed = label.x + label.y / 2;
    if (needed > room) {
        float shrink = room / needed;
        textSize *= shrink;
        label = {label.x * shrink, label.y * shrink};
    }
    for (engine::Button* button : {_resumeButton, _quitButton}) setTextSize(*button, textSize);
    return label;
}

void QuitGameConfirmation::fitTitle(float width, float heightRoom) {
    engine::TextFormat titleFormat = _title->format();
    titleFormat.size = GameStyle::TITLE_SIZE * fontScale();
    engine::TextField titleProbe(TITLE, titleFormat);
    titleFormat.size *=
        std::min({1.0f, width / titleProbe.textWidth(), heightRoom / titleProbe.textHeight()});
    _title->setFormat(std::move(titleFormat));
    _title->setWidth(width);
}

std::unique_ptr<engine::Button> QuitGameConfirmation::makeButton(const std::string& result) {
    float f = AssetLoader::getInstance().fontScaleFactor();
    auto button =
        ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kButtonTextSize * f, 0, result,
                                          0xFFFFFF, ViewHelper::getDarkerColor(kPanelColor, 0.75));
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
