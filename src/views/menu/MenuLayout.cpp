/*
 * Builds the header that the menu's pages share, with positions taken from the stage width.
 * addHeader() puts it on a page, and contentTop() tells the page where its own content may begin
 * by measuring a title made the same way. Both rest on margin() and backButton(), so a change to
 * either moves header and content together.
 */
#include "views/menu/MenuLayout.h"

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
constexpr double kBackFactor = 0.15;  // of the stage width
constexpr float kTouchMargin = 12;    // stage units
constexpr float kTitleGap = 0.02f;    // of the stage width
}  // namespace

float MenuLayout::margin(float stageWidth) { return stageWidth * GameStyle::MENU_MARGIN; }

std::unique_ptr<engine::Button> MenuLayout::backButton(float stageWidth) {
    auto back = ViewHelper::getIconButton(BACK_TEXTURE, stageWidth, kBackFactor);
    back->setTouchMargin(kTouchMargin);
    back->setPosition(margin(stageWidth), margin(stageWidth));
    return back;
}

std::unique_ptr<engine::Label> MenuLayout::title(const std::string& text, float stageWidth) {
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, GameStyle::TITLE_SIZE * f,
                                                  {}, 0xFFFFFF);
    label->setText(text);
    label->setTouchable(false);
    // A back button is made only to read its height and then dropped, so the title can be placed
    // without the page's own button.
    const float backBottom = margin(stageWidth) + backButton(stageWidth)->height();
    label->setPosition(margin(stageWidth), backBottom + stageWidth * kTitleGap);
    return label;
}

float MenuLayout::contentTop(float stageWidth) {
    // Measured on a fixed word, so the content starts at the same height whatever title a page
    // has.
    auto label = title("menu", stageWidth);
    return label->y() + label->height() + stageWidth * kTitleGap * 2;
}

engine::Handle MenuLayout::addHeader(engine::Sprite& page, const std::string& prefix,
                                     const std::string& title, std::function<void()> onBack) {
    // The page must already be on the stage, as its size is read here.
    const engine::Stage& stage = *page.stage();
    const float width = stage.stageWidth();
    auto background = std::make_unique<engine::Quad>(width, stage.stageHeight(), BACKGROUND_COLOR);
    background->setName(prefix + "Background");
    page.addChild(std::move(background));
    auto back = backButton(width);
    back->setName(prefix + "Back");
    engine::Handle listener =
        page.addChild(std::move(back))
            ->addEventListener(engine::kEventTriggered,
                               [onBack = std::move(onBack)](engine::Event&) { onBack(); });
    // The parameter hides the method of the same name, hence the class name in the call.
    auto label = MenuLayout::title(title, width);
    label->setName(prefix + "Title");
    page.addChild(std::move(label));
    return listener;
}
