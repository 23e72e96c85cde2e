/*
 * Stacks the page from the top down: the header, a wrapped line of text, then the children's
 * section, each placed from the one before. The view only reports the back tap; it does not hide
 * itself.
 */
#include "views/grownUps/ChildrenView.h"

#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/grownUps/ChildrenSection.h"
#include "views/menu/MenuLayout.h"

namespace {
constexpr float kKeptSize = 7;
constexpr float kGap = 8;  // stage units
}  // namespace

ChildrenView::ChildrenView() { setName("childrenView"); }

void ChildrenView::build() {
    // The width comes from the stage, so this can run only once the view is on it, which `_build`
    // sees to.
    const float width = stage()->stageWidth(), margin = MenuLayout::margin(width);
    _back = MenuLayout::addHeader(*this, "children", "children", [this] {
        SoundManager::getInstance().playSoundOnceById("BackButton");
        dispatchEventWith(BACK_CLICK);
    });
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto kept = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kKeptSize * f, {}, 0xFFFFFF,
                                                 "left", width - 2 * margin);
    kept->setName("childrenKept");
    kept->setText(KEPT_LINE);
    kept->setWordWrap(true);
    kept->setTouchable(false);
    kept->setPosition(margin, MenuLayout::contentTop(width) - kGap);
    engine::Label* line = addChild(std::move(kept));
    auto section = std::make_unique<ChildrenSection>(width - 2 * margin);
    // The line may wrap to several rows, so the section starts from its measured height; one 30
    // high at y 100 puts the section at 138.
    section->setPosition(margin, line->y() + line->height() + kGap);
    addChild(std::move(section));
}
