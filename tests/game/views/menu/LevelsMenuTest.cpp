// The level browser on a test root: the pages in their order, what a page shows, choosing a level,
// and the padlock alert.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleButton.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "views/menu/LevelView.h"
#include "views/menu/LevelsMenu.h"
#include "views/menu/MenuView.h"

namespace {

// Every test gets its own scene and goes through openLevels first; the other helpers look pages up
// by subject id in the open browser, so they find nothing before that.
class LevelsMenuTest : public ::testing::Test {
protected:
    LevelsMenu& openLevels() {
        scene.openMenu();
        EXPECT_TRUE(scene.tap("menuLevels"));
        return *scene.menu->levelsMenu();
    }
    engine::DisplayObject& page(const std::string& id) {
        engine::DisplayObject* found = MenuScene::findIn(*scene.root, "levelPage_" + id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    // A missing field, or one that is not a text field, reads as "(none)", so the comparison fails
    // with a readable value instead of a crash.
    std::string text(const std::string& id, const std::string& name) {
        auto* field = dynamic_cast<engine::TextField*>(MenuScene::findIn(page(id), name));
        return field ? field->text() : "(none)";
    }
    engine::ToggleButton& button(const std::string& id, int level) {
        return *dynamic_cast<engine::ToggleButton*>(
            MenuScene::findIn(page(id), "level_" + std::to_string(level)));
    }
    // Which levels show the padlock, as "1"-"6" flags.
    std::string locks(const std::string& id) {
        auto& view = dynamic_cast<engine::Sprite&>(page(id));
        std::string shown;
        // Only direct children of the page are read, in child order, so the string lines up with
        // the levels as long as the padlocks were added from level 1 up. A hidden padlock still
        // takes a place: with three levels unlocked the result is "---LLL".
        for (int i = 0; i < view.numChildren(); ++i) {
            engine::DisplayObject* child = view.getChildAt(i);
            if (child->name() == "levelLock") shown += child->visible() ? 'L' : '-';
        }
        return shown;
    }
    // Shows the page of `id` and taps its level button where it shows.
    void tapLevel(const std::string& id, int level) {
        // The page has to be scrolled into view before the button is measured, because the tap
        // goes to a point on the screen and not to the button itself.
        LevelsMenu& levels = *scene.menu->levelsMenu();
        const auto& views = levels.levelViews();
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i]->subject().id == id) levels.pages()->scrollToPageIndex(int(i), 0);
        }
        engine::Rect bounds = button(id, level).getBounds(nullptr);
        // The tap reports the name of what it hit, which proves that the button, and not something
        // lying over it, took the touch.
        EXPECT_EQ(scene.host.tap(
                      engine::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}),
                  "level_" + std::to_string(level));
    }

    MenuScene scene;
};

// The order is part of what is checked, so a new subject or a reordering has to be reflected in
// this list and in the page count of 8. Titles differ from ids: Mixed_Bag is shown as "pindo".
TEST_F(LevelsMenuTest, PagesComeInTheBrowsersOrderWithoutTheDailyChallenge) {
    LevelsMenu& levels = openLevels();
    std::vector<std::string> ids;
    for (LevelView* view : levels.levelViews()) ids.push_back(view->subject().id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"Mixed_Bag", "Addition", "Subtraction", "Multiplication",
                                        "Percentage", "Division", "Counting", "Number_Search"}));
    EXPECT_EQ(text("Mixed_Bag", "levelTitle"), "pindo");
    EXPECT_EQ(text("Number_Search", "levelTitle"), "number search");
    EXPECT_EQ(levels.pages()->horizontalPageCount(), 8);
}

TEST_F(LevelsMenuTest, ANewPlayerSeesLevelOneOnEveryPage) {
    LevelsMenu& levels = openLevels();
    for (LevelView* view : levels.levelViews()) {
        const std::string& id = view->subject().id;
        SCOPED_TRACE(id);
        EXPECT_EQ(text(id, "levelCaption"), "highest score");
        EXPECT_EQ(text(id, "levelHighScore"), "0");
        EXPECT_EQ(text(id, "levelText"), "level 1");
        EXPECT_EQ(text(id, "levelPoints"), "up to 100 points per correct answer");
        EXPECT_TRUE(button(id, 1).isSelected());
        EXPECT_EQ(locks(id), "-LLLLL");
    }
}

// Two values are kept per subject: the level being played, which the tap lowers to 1, and the
// highest one unlocked, which stays at 3 and decides the padlocks.
TEST_F(LevelsMenuTest, ChoosingALowerUnlockedLevelKeepsWhatIsUnlocked) {
    UserDataModel::getInstance().setPlayingLevel("Subtraction", "3");
    openLevels();
    EXPECT_EQ(text("Subtraction", "levelText"), "level 3");
    EXPECT_EQ(text("Subtraction", "levelPoints"), "up to 200 points per correct answer");
    // Drops the sounds made while opening the browser, so the check at the end sees only the click
    // of the level button.
    scene.takeSounds();
    tapLevel("Subtraction", 1);
    EXPECT_EQ(UserDataModel::getInstance().getPlayingLevel("Subtraction"), "1");
    EXPECT_EQ(UserDataModel::getInstance().getuserLevel("Subtraction"), "3");
    EXPECT_EQ(text("Subtraction", "levelText"), "level 1");
    EXPECT_EQ(locks("Subtraction"), "---LLL");
    EXPECT_TRUE(button("Subtraction", 1).isSelected());
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"Click"});
}

// One tap on a padlocked level: the level the player has reached, the higher one tapped, and the
// alert text expected.
struct LockCase {
    int unlocked;
    int tapped;
    const char* message;
};

class LevelLockTest : public LevelsMenuTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLockTest, APadlockedLevelSaysWhatUnlocksItAndChangesNothing) {
    const LockCase& c = GetParam();
    // Sets both the level played and the highest unlocked, so each level above it carries a
    // padlock.
    UserDataModel::getInstance().setPlayingLevel("Addition", std::to_string(c.unlocked));
    openLevels();
    tapLevel("Addition", c.tapped);
    ASSERT_EQ(engine::PopUpManager::popUpCount(), 1);
    EXPECT_EQ(scene.textOf("alertMessage"), c.message);
    EXPECT_EQ(UserDataModel::getInstance().getPlayingLevel("Addition"), std::to_string(c.unlocked));
    // The buttons are toggles, so a refused tap must leave the old one selected and the tapped one
    // not.
    EXPECT_TRUE(button("Addition", c.unlocked).isSelected());
    EXPECT_FALSE(button("Addition", c.tapped).isSelected());
    EXPECT_EQ(text("Addition", "levelText"), "level " + std::to_string(c.unlocked));
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
}

// The points named belong to the tapped level, not to the next one to unlock: level 4 asks for
// 4,000 whether the player has reached 2 or 3.
INSTANTIATE_TEST_SUITE_P(Thresholds, LevelLockTest,
                         ::testing::Values(LockCase{1, 2, "achieve 1,000 points to unlock"},
                                           LockCase{2, 4, "achieve 4,000 points to unlock"},
                                           LockCase{3, 4, "achieve 4,000 points to unlock"},
                                           LockCase{1, 6, "achieve 16,000 points to unlock"}));

// Scores for a subject add up: 1500 and then 500 show as 2000. The second score and the new level
// are stored while the browser is closed, so the page shows them only if opening it again reads
// the player's data afresh.
TEST_F(LevelsMenuTest, HighScoresShowWithoutSeparatorsAndRefreshOnTheNextOpening) {
    UserDataModel& data = UserDataModel::getInstance();
    data.setScore("Counting", true, 1500);
    openLevels();
    EXPECT_EQ(text("Counting", "levelHighScore"), "1500");
    ASSERT_TRUE(scene.tap("levelsBack"));
    data.setScore("Counting", true, 500);
    data.setPlayingLevel("Counting", "2");
    ASSERT_TRUE(scene.tap("menuLevels"));
    EXPECT_EQ(text("Counting", "levelHighScore"), "2000");
    EXPECT_EQ(text("Counting", "levelText"), "level 2");
    EXPECT_EQ(text("Counting", "levelPoints"), "up to 150 points per correct answer");
}

}  // namespace
