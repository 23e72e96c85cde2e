// The menu on a test root: its entries, closing it, and the music switch.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/ui/Button.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"
#include "views/menu/LevelsMenu.h"
#include "views/menu/MenuView.h"
#include "views/menu/PindoShop.h"

namespace {

// Opens the menu on a test root and works it by tapping its entries. The checks compare what an
// entry says with the state behind it: the sub-screen, the sounds, the playing loop, the user data
// and the stored document. Sounds are recorded as they happen, so a test empties the record with
// takeSounds() just before the tap it wants to judge.
class MenuViewTest : public ::testing::Test {
protected:
    // A missing entry, or one that is not a button, gives "(none)", so the comparison fails with a
    // readable text instead of a null access.
    std::string label(const std::string& name) {
        auto* entry = dynamic_cast<engine::Button*>(MenuScene::findIn(*scene.root, name));
        return entry ? entry->label() : "(none)";
    }

    MenuScene scene;
};

TEST_F(MenuViewTest, EntriesReadTopToBottomAndEachOpensItsScreenOverTheMenu) {
    MenuView& menu = scene.openMenu();
    // Starts above the stage so that a first entry at 0 would pass too; after that each entry's
    // top must lie strictly below the one before.
    float y = -1;
    for (const char* name :
         {"menuLevels", "menuShop", "menuMakeover", "menuMusic", "menuGrownUps"}) {
        engine::DisplayObject* entry = MenuScene::findIn(menu, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_GT(entry->getBounds(nullptr).y, y) << name;
        EXPECT_GE(entry->height(), 48) << name;
        y = entry->getBounds(nullptr).y;
    }
    EXPECT_EQ(label("menuLevels"), "levels and scores");
    EXPECT_EQ(label("menuShop"), "pindo shop");
    EXPECT_EQ(label("menuMakeover"), "pindo makeover");
    EXPECT_EQ(label("menuMusic"), "music on");
    EXPECT_EQ(label("menuGrownUps"), "grown-ups");

    scene.takeSounds();
    ASSERT_TRUE(scene.tap("menuLevels"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"NextButton"});
    ASSERT_NE(menu.levelsMenu(), nullptr);
    // The pointer is kept to compare after the second opening. Going back only hides the levels
    // screen, so the same object must turn up again.
    LevelsMenu* levels = menu.levelsMenu();
    ASSERT_TRUE(scene.tap("levelsBack"));
    EXPECT_FALSE(levels->visible());
    EXPECT_TRUE(menu.visible());
    ASSERT_TRUE(scene.tap("menuLevels"));
    EXPECT_EQ(menu.levelsMenu(), levels) << "kept, not built again";
    EXPECT_TRUE(levels->visible());
}

TEST_F(MenuViewTest, BackTellsTheRootViewAndHidesTheMenu) {
    MenuView& menu = scene.openMenu();
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("menuBack"));
    // The scene counts how often it is told that the menu was hidden; one tap must tell it once.
    EXPECT_EQ(scene.menuHides, 1);
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BackButton"});
    EXPECT_EQ(scene.host.find("menuBack"), nullptr);
}

TEST_F(MenuViewTest, MusicOffThenOnLeavesTheFlagOnAndTheMenuLoopPlaying) {
    SoundManager& sound = SoundManager::getInstance();
    // A loop has to be playing first, or switching off would have nothing to stop.
    sound.playSoundByIdInLoop("GamePlayLoop");
    scene.openMenu();
    ASSERT_TRUE(scene.tap("menuMusic"));
    EXPECT_FALSE(UserDataModel::getInstance().getPindoMusic());
    EXPECT_FALSE(sound.activeLoopId().has_value()) << "switching off stops whatever plays";
    EXPECT_FALSE(SettingsManager::getInstance().settings().music);
    EXPECT_EQ(label("menuMusic"), "music off");
    // The switch reaches the stored document with the tap itself; the test neither saves nor lets
    // time pass in between.
    EXPECT_EQ(scene.storedDocument()["gameData"]["music"], false);

    sound.playSoundByIdInLoop("CostumeShopLoop");  // ignored while the music is off
    EXPECT_FALSE(sound.activeLoopId().has_value());
    ASSERT_TRUE(scene.tap("menuMusic"));
    EXPECT_TRUE(UserDataModel::getInstance().getPindoMusic());
    // Switching on starts the menu's own loop. Neither the game loop that was stopped nor the
    // costume shop loop that was ignored comes back.
    EXPECT_EQ(sound.activeLoopId(), "MenuLoop");
    EXPECT_EQ(label("menuMusic"), "music on");
    // The settings record mirrors only switching off.
    EXPECT_FALSE(SettingsManager::getInstance().settings().music);
}

TEST_F(MenuViewTest, SwitchingOnStartsTheMenuLoopWhateverPlayedBefore) {
    // Set before the menu opens, so that its entry reads "music off" from the start and the first
    // tap switches on.
    UserDataModel::getInstance().setPindoMusic(false);
    scene.openMenu();
    EXPECT_EQ(label("menuMusic"), "music off");
    ASSERT_TRUE(scene.tap("menuMusic"));
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
    SoundManager::getInstance().playSoundByIdInLoop("GameOverLoop");
    // The first tap switches off and ends GameOverLoop; the second switches on again and must
    // choose MenuLoop.
    ASSERT_TRUE(scene.tap("menuMusic"));
    ASSERT_TRUE(scene.tap("menuMusic"));
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
}

}  // namespace
