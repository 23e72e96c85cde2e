/*
 * Shows a text bubble whose visibility follows the settings' daily limit: it starts hidden,
 * build() sizes it from the stage, and refresh() both updates it and gives the caller the answer.
 */
#include "views/BreakTimeBubble.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Label.h"
#include "models/SettingsManager.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kTextSize = 13;
constexpr float kWidth = 0.84f;  // of the stage width
constexpr float kTop = 0.2f;     // of the stage height
constexpr float kPadding = 12;   // stage units
constexpr std::uint32_t kBubbleColor = 0xFFFFFF;
constexpr std::uint32_t kTextColor = 0x2B2D5C;
}  // namespace

BreakTimeBubble::BreakTimeBubble() {
    setName("breakTime");
    setTouchable(false);
    setVisible(false);
}

void BreakTimeBubble::build() {
    const engine::Stage& stage = *this->stage();
    const float width = stage.stageWidth() * kWidth;
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto text = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTextSize * f, {},
                                                 kTextColor, "center", width - 2 * kPadding);
    text->setName("breakTimeText");
    text->setText(MESSAGE);
    text->setPosition(kPadding, kPadding);
    // The label is filled first because the panel takes its height from it, and the panel is added
    // first so that it lies behind the text.
    auto bubble =
        std::make_unique<engine::Quad>(width, text->height() + 2 * kPadding, kBubbleColor);
    addChild(std::move(bubble));
    addChild(std::move(text));
    // Centred across the stage: 320 units wide gives a bubble of 268.8 starting at x 25.6.
    setPosition((stage.stageWidth() - width) / 2, stage.stageHeight() * kTop);
    refresh();
}

bool BreakTimeBubble::refresh() {
    const bool due = SettingsManager::getInstance().isDailyLimitReached();
    setVisible(due);
    return due;
}
