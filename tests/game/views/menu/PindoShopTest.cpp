// The power-up shop on a test root: buying each power-up, too few coins, the descriptions and the
// counters after a game.
#include <gtest/gtest.h>

#include <optional>

#include "MenuScene.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/ui/PopUpManager.h"
#include "models/PowerUpTable.h"
#include "models/UserDataModel.h"
#include "views/menu/MenuView.h"
#include "views/menu/PindoShop.h"

namespace {

// Opens the shop through the menu and buys, browses and reopens it by tapping named rows and
// buttons. Each result is checked in the labels, in the shared UserDataModel and, for a purchase,
// in the stored document. Power-ups start at three of each kind. A tap may raise an alert, which
// the tests answer before they go on to the next tap.
class PindoShopTest : public ::testing::Test {
protected:
    // Later lines use the shop through scene.menu without a check, so its existence is asserted
    // here. A failure leaves only this helper.
    void openShop() {
        scene.openMenu();
        ASSERT_TRUE(scene.tap("menuShop"));
        ASSERT_NE(scene.menu->shop(), nullptr);
    }
    // The name of the top pop-up, or "" when none shows.
    std::string topPopUp() {
        engine::DisplayObject* top = nullptr;
        // Found objects count only if they are really up as pop-ups. Should several be up at once,
        // the later name in this list wins, so the order of the names matters.
        for (const char* name :
             {"addedAlert", "notEnoughCoinsAlert", "descriptionAlert", "alertView"}) {
            if (auto* found = MenuScene::findIn(scene.stage(), name)) {
                if (engine::PopUpManager::isPopUp(found)) top = found;
            }
        }
        return top ? top->name() : "";
    }
    // The model is emptied and then filled, so the result does not depend on the coins held
    // before: from 1500, a call with 190 removes 1500 and adds 190.
    void setCoins(std::int64_t coins) {
        UserDataModel& data = UserDataModel::getInstance();
        data.removeCoins(data.getCoins());
        data.addCoins(coins);
    }

    MenuScene scene;
};

// A power-up goes by two names: the title names its buy button and appears in the alert, while the
// kind is the key of its count in the player's data. For eureka the kind is "skips".
struct BuyCase {
    const char* title;
    int price;
    const char* kind;
};

class ShopBuyTest : public PindoShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, ExactlyThePriceBuysOneAndTheNextTapFindsTooFewCoins) {
    const BuyCase& c = GetParam();
    UserDataModel& data = UserDataModel::getInstance();
    // The 40 left over is less than the cheapest price, 100, so the second tap must be refused in
    // every case. For eureka, 190 - 150 = 40.
    setCoins(c.price + 40);
    openShop();
    const std::string count = std::string("count_") + c.kind;
    EXPECT_EQ(scene.textOf(count), "3");
    EXPECT_EQ(scene.textOf("coinsLabel"), std::to_string(c.price + 40));
    scene.takeSounds();

    ASSERT_TRUE(scene.tap(std::string("buy_") + c.title));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"CheckOut"});
    EXPECT_EQ(data.getCoins(), 40);
    EXPECT_EQ(data.getBonus(c.kind), 4);
    // The purchase is already stored and shown on the labels while the alert is still up;
    // answering "yes" only closes it.
    EXPECT_EQ(scene.storedDocument()["gameData"]["bonus"][c.kind], 4);
    EXPECT_EQ(scene.storedDocument()["gameData"]["coins"], 40);
    EXPECT_EQ(scene.textOf(count), "4");
    EXPECT_EQ(topPopUp(), "addedAlert");
    EXPECT_EQ(scene.textOf("alertMessage"), std::string(c.title) + " added");
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);

    ASSERT_TRUE(scene.tap(std::string("buy_") + c.title));
    EXPECT_EQ(topPopUp(), "notEnoughCoinsAlert");
    EXPECT_EQ(scene.textOf("alertMessage"), PindoShop::NOT_ENOUGH_COINS);
    // A refused purchase leaves both the coins and the count as the first one left them.
    EXPECT_EQ(data.getCoins(), 40);
    EXPECT_EQ(data.getBonus(c.kind), 4);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("no"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BackButton"});
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_TRUE(scene.menu->shop()->visible()) << "the shop stays open";
}

// The titles also become the test names. GoogleTest allows only letters, digits and underscores
// there, so a title with a space would not do.
INSTANTIATE_TEST_SUITE_P(Rows, ShopBuyTest,
                         ::testing::Values(BuyCase{"eureka", 150, "skips"},
                                           BuyCase{"timer", 100, "hourGlasses"},
                                           BuyCase{"hint", 100, "hints"},
                                           BuyCase{"battery", 100, "batteries"}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(PindoShopTest, WithExactly150CoinsEurekaLeavesNothingAndTheCoinsShowGrouped) {
    // 1650 - 150 = 1500, so the coins have four digits before and after the purchase and the comma
    // can be checked both times.
    setCoins(1650);
    openShop();
    EXPECT_EQ(scene.textOf("coinsLabel"), "1,650");
    ASSERT_TRUE(scene.tap("buy_eureka"));
    EXPECT_EQ(scene.textOf("coinsLabel"), "1,500");
    ASSERT_TRUE(scene.tap("yes"));
    // The model is changed behind the open shop's back. Going back and opening it again makes the
    // label read the new amount.
    setCoins(150);
    ASSERT_TRUE(scene.tap("shopBack"));
    ASSERT_TRUE(scene.tap("menuShop"));
    EXPECT_EQ(scene.textOf("coinsLabel"), "150");
    // Coins equal to the price are enough, and the balance ends at exactly 0. With the earlier
    // purchase the count is 3 + 1 + 1 = 5.
    ASSERT_TRUE(scene.tap("buy_eureka"));
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 0);
    EXPECT_EQ(scene.textOf("coinsLabel"), "0");
    EXPECT_EQ(UserDataModel::getInstance().getBonus("skips"), 5);
    // Still against the right margin after the number got shorter.
    engine::DisplayObject* coins = MenuScene::findIn(*scene.menu->shop(), "shopCoins");
    // The right edge belongs at 96% of the stage's width, so at 345.6 on a stage 360 wide, with
    // 1.5 units to spare. A label that kept its old left edge would end short of that.
    EXPECT_NEAR(coins->getBounds(nullptr).right(), scene.stage().stageWidth() * 0.96f, 1.5f);
}

TEST_F(PindoShopTest, HintsUsedInAGameShowOnTheNextOpening) {
    openShop();
    EXPECT_EQ(scene.textOf("count_hints"), "3");
    ASSERT_TRUE(scene.tap("shopBack"));
    EXPECT_FALSE(scene.menu->shop()->visible());
    // Two hints are used while the shop is hidden, so 3 - 2 = 1 has to show on reopening. The
    // skips stay at 3, which shows that only the one kind was touched.
    UserDataModel::getInstance().removeABonus("hints");
    UserDataModel::getInstance().removeABonus("hints");
    ASSERT_TRUE(scene.tap("menuShop"));
    EXPECT_EQ(scene.textOf("count_hints"), "1");
    EXPECT_EQ(scene.textOf("count_skips"), "3");
}

// A tall picture (the battery) takes the same slot as the wide ones, so the rows line up.
TEST_F(PindoShopTest, EveryRowsPictureTitleAndPriceLineUpWithTheOthers) {
    openShop();
    engine::DisplayObject& root = scene.stage();
    // Both are empty for the first row, where value_or compares the row with itself. Each later
    // row is compared with the one just before it, so a shift in any row shows up.
    std::optional<float> titleX, pictureMiddle;
    for (const PowerUpTable::Row* item : PowerUpTable::ROWS) {
        SCOPED_TRACE(item->shopTitle);
        auto* row = dynamic_cast<engine::Sprite*>(
            MenuScene::findIn(root, std::string("row_") + item->shopTitle));
        ASSERT_NE(row, nullptr);
        const engine::Rect title = MenuScene::findIn(*row, "rowTitle")->getBounds(&root);
        const engine::Rect price = MenuScene::findIn(*row, "rowPrice")->getBounds(&root);
        engine::DisplayObject* picture = nullptr;
        // The first image among the row's children is taken as its picture, so an image placed
        // before it in the row would be measured instead.
        for (int i = 0; i < row->numChildren() && !picture; ++i) {
            picture = dynamic_cast<engine::Image*>(row->getChildAt(i));
        }
        ASSERT_NE(picture, nullptr);
        const engine::Rect bounds = picture->getBounds(&root);
        const engine::Rect band = row->getBounds(&root);
        EXPECT_EQ(title.x, price.x);
        EXPECT_EQ(title.x, titleX.value_or(title.x));
        // Middles are compared, not left edges, because pictures of different widths share a slot.
        // The small tolerance covers float rounding in the halving.
        EXPECT_NEAR(bounds.x + bounds.width / 2,
                    pictureMiddle.value_or(bounds.x + bounds.width / 2), 0.01f);
        EXPECT_LT(bounds.x + bounds.width, title.x);
        // The picture must also stay within its row's height, which a tall one would break if it
        // were scaled by width alone.
        EXPECT_GE(bounds.y, band.y);
        EXPECT_LE(bounds.y + bounds.height, band.y + band.height);
        titleX = title.x;
        pictureMiddle = bounds.x + bounds.width / 2;
    }
}

TEST_F(PindoShopTest, TheRestOfARowExplainsItAndBuysNothing) {
    openShop();
    // Noted before the tap, so the check holds whatever amount the scene starts with.
    const std::int64_t coins = UserDataModel::getInstance().getCoins();
    // This taps the row itself and not its buy button, so it must bring up the description and
    // leave coins and count alone.
    ASSERT_TRUE(scene.tap("row_timer"));
    EXPECT_EQ(topPopUp(), "descriptionAlert");
    EXPECT_EQ(scene.textOf("alertTitle"), "timer");
    EXPECT_EQ(scene.textOf("alertMessage"), "top up your time with a timer boost");
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins);
    EXPECT_EQ(UserDataModel::getInstance().getBonus("hourGlasses"), 3);
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
}

}  // namespace
