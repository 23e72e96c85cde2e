// Draws the menu, the level browser, the shop and the dressing editor with their pop-ups on the
// headless stage and writes the pictures under the build folder (screenshots/menu/) for a person
// to review; checks each is drawn and shows the texts a player reads.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "com/customise/PindoDressingEditor.h"
#include "engine/ui/ScrollContainer.h"
#include "models/UserDataModel.h"
#include "views/menu/LevelsMenu.h"
#include "views/menu/MenuView.h"

namespace {

class MenuScreenshotTest : public ::testing::Test {
protected:
    // Moves time on by 1500 ms before drawing, so that opening animations do not end up half done
    // in the picture. The value returned by the scene's shoot must be above 12, or the picture
    // counts as blank.
    void shoot(const std::string& name) {
        scene.advance(1500);
        EXPECT_GT(scene.shoot(name), 12) << name << " looks blank";
    }
    MenuScene scene;
};

TEST_F(MenuScreenshotTest, MenuAndLevelBrowser) {
    UserDataModel& data = UserDataModel::getInstance();
    data.setPlayingLevel("Addition", "3");
    data.setPlayingLevel("Addition", "2");
    data.setScore("Addition", true, 2450);
    scene.openMenu();
    shoot("menu");
    ASSERT_TRUE(scene.tap("menuLevels"));
    // Page 1 is Addition, as Mixed_Bag holds index 0. The scroll comes before level_5 is measured
    // below, since the tap needs its place on the screen.
    scene.menu->levelsMenu()->pages()->scrollToPageIndex(1, 0);
    shoot("level-page");
    engine::DisplayObject* locked = MenuScene::findIn(*scene.root, "levelPage_Addition");
    engine::Rect five = MenuScene::findIn(*locked, "level_5")->getBounds(nullptr);
    scene.host.tap(engine::Point{five.x + five.width / 2, five.y + five.height / 2});
    EXPECT_EQ(scene.textOf("alertMessage"), "achieve 8,000 points to unlock");
    shoot("lock-alert");
}

TEST_F(MenuScreenshotTest, ShopAndItsAlerts) {
    scene.openMenu();
    ASSERT_TRUE(scene.tap("menuShop"));
    shoot("shop");
    ASSERT_TRUE(scene.tap("row_battery"));
    EXPECT_EQ(scene.textOf("alertTitle"), "battery");
    shoot("shop-description");
    // Closes the description first, so that the next tap reaches the shop's buy button.
    ASSERT_TRUE(scene.tap("yes"));
    UserDataModel::getInstance().removeCoins(1450);
    ASSERT_TRUE(scene.tap("buy_eureka"));
    shoot("shop-not-enough-coins");
}

// Two hats are owned but only costume0015 is worn, and a tie is worn as well; a single tick is
// expected, for the worn hat on the page shown.
TEST_F(MenuScreenshotTest, EditorOnHatsWithOneOwnedAndOneWorn) {
    UserDataModel& data = UserDataModel::getInstance();
    data.addPurchasedPindoCostumes("hat", "costume0014");
    data.addPurchasedPindoCostumes("hat", "costume0015");
    data.addPindoCostumes("hat", "costume0015");
    data.addPurchasedPindoCostumes("tie", "costume0003");
    data.addPindoCostumes("tie", "costume0003");
    scene.openMenu();
    ASSERT_TRUE(scene.tap("menuMakeover"));
    EXPECT_TRUE(scene.countNamed("yellowTick") == 1);
    shoot("editor-hats");
    ASSERT_TRUE(scene.tap("costume_costume0013"));
    shoot("editor-purchase-prompt");
    // The coins go while the purchase prompt is already open, so the alert appears only if the
    // balance is checked on "yes" and not just when the prompt opens.
    data.removeCoins(1000);
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(scene.textOf("alertMessage"), PindoDressingEditor::NOT_ENOUGH_COINS);
    shoot("editor-not-enough-coins");
}

}  // namespace
