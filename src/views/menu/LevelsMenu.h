// The level browser: one page per game in a paged strip the player swipes through, with the back
// button over the pages. Built once, and refreshed each time the menu shows it again.
#pragma once

#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class ScrollContainer;
}
class LevelView;
class SubjectVO;

class LevelsMenu : public engine::Sprite {
public:
    // Catalogue positions of the pages, in page order: Percentage comes before Division here,
    // and the daily challenge has no page.
    static constexpr int PAGE_ORDER[] = {0, 1, 2, 3, 5, 4, 6, 7};

    // `subjects` in catalogue order; the records live as long as the catalogue. Builds itself
    // when first added to the stage.
    explicit LevelsMenu(std::vector<const SubjectVO*> subjects);

    // Refreshes every page from the player document.
    void updateView();

    engine::ScrollContainer* pages() const { return _pages; }
    const std::vector<LevelView*>& levelViews() const { return _views; }

private:
    void build();
    void close();

    std::vector<const SubjectVO*> _subjects;
    engine::ScrollContainer* _pages = nullptr;
    std::vector<LevelView*> _views;
    engine::Handle _back;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
