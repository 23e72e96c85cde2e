/*
 * Builds a strip of level pages that snaps to whole pages, with a back button on top. The pages
 * are made once, in PAGE_ORDER, and kept in _views so that updateView can refresh them all.
 */
#include "views/menu/LevelsMenu.h"

#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiEvents.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/menu/LevelView.h"
#include "views/menu/MenuLayout.h"

LevelsMenu::LevelsMenu(std::vector<const SubjectVO*> subjects) : _subjects(std::move(subjects)) {
    setName("levelsMenu");
}

void LevelsMenu::build() {
    const engine::Stage& stage = *this->stage();
    auto pages = std::make_unique<engine::ScrollContainer>(stage.stageWidth(), stage.stageHeight());
    pages->setName("levelPages");
    pages->setSnapToPages(true);
    pages->content()->setLayout(engine::Layout::horizontal());
    _pages = addChild(std::move(pages));
    for (int index : PAGE_ORDER) {
        // PAGE_ORDER holds positions in _subjects, so a shorter list just loses pages: with six
        // subjects, 6 and 7 are skipped.
        if (index >= static_cast<int>(_subjects.size())) continue;
        _views.push_back(_pages->addItem(std::make_unique<LevelView>(*_subjects[index])));
    }
    _pages->content()->arrange();
    // Added after the pages so that it lies over them.
    auto back = MenuLayout::backButton(stage.stageWidth());
    back->setName("levelsBack");
    _back = addChild(std::move(back))
                ->addEventListener(engine::kEventTriggered, [this](engine::Event&) { close(); });
}

void LevelsMenu::updateView() {
    for (LevelView* view : _views) view->updateView();
}

void LevelsMenu::close() {
    SoundManager::getInstance().playSoundOnceById("BackButton");
    // The menu is only hidden, so its pages stay built for the next showing.
    setVisible(false);
}
