// The dressing editor over the menu on a test root: buying, too few coins, trying on and taking
// off, switching categories, the two ways out, and opening it again.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "com/customise/PindoCharacter.h"
#include "com/customise/PindoDressingEditor.h"
#include "com/customise/controls/DressingPartImage.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"
#include "views/menu/MenuView.h"

using nlohmann::json;

namespace {

// Each test starts from its own MenuScene, but the coins and the owned costumes live in the
// UserDataModel singleton, which the helpers below reach directly. Most helpers dereference
// `scene.menu->editor()`, so openEditor has to run before them. setCoins and the purchases made on
// the model do not need the editor and usually come first, so that the editor opens on the state
// under test.
class PindoDressingEditorTest : public ::testing::Test {
protected:
    // The editor is reached through the menu, so the menu is opened first. `from` is handed on as
    // it comes; an empty one stands for a plain opening, and MenuView::COGS_CLICK makes the editor
    // remember the menu as its parent view.
    PindoDressingEditor& openEditor(const std::string& from = {}) {
        scene.openMenu().showPindoDressingEditor(from);
        return *scene.menu->editor();
    }
    // Takes away the whole balance before adding, so the result does not depend on what the player
    // held: 1,500 goes to 0 and then to 500. Call it before openEditor when the counter must show
    // the new amount, since the tests read the label after an opening.
    void setCoins(std::int64_t coins) {
        UserDataModel& data = UserDataModel::getInstance();
        data.removeCoins(data.getCoins());
        data.addCoins(coins);
    }
    // The search starts at the editor and not at the stage, so the menu below cannot supply a
    // match. A null result is meaningful: tests use it to show that a costume is not in the list
    // at the moment.
    engine::DisplayObject* inEditor(const std::string& name) {
        return MenuScene::findIn(*scene.menu->editor(), name);
    }
    // The costume's cell: the parent of its picture.
    engine::Sprite* cellOf(const std::string& costume) {
        // Null when the selected category has no such costume, because the list holds the cells of
        // one category at a time. Select the category before asking for a cell.
        engine::DisplayObject* picture = inEditor("costume_" + costume);
        return picture ? picture->parent() : nullptr;
    }
    // Needs a costume of the category on show: the cell is dereferenced without a check, and so is
    // its "coinMark" child, which is there for owned costumes too and is merely hidden.
    bool coinMarkShown(const std::string& costume) {
        return cellOf(costume)->getChildByName("coinMark")->visible();
    }
    // Where the yellow tick shows: the costume of its cell, or "" when hidden.
    std::string tickedCostume() {
        // The tick does not say which costume it marks, so the answer comes from its siblings: it
        // sits in the same cell as the picture, and the picture's name carries the costume.
        engine::DisplayObject* tick = inEditor("yellowTick");
        // No tick at all and a hidden tick both count as nothing worn in this category.
        if (!tick || !tick->visible()) return "";
        for (int i = 0; i < tick->parent()->numChildren(); ++i) {
            const std::string& name = tick->parent()->getChildAt(i)->name();
            // `rfind` with position 0 tests for a prefix. The prefix is 8 characters long, so
            // "costume_costume0019" gives "costume0019".
            if (name.rfind("costume_", 0) == 0) return name.substr(8);
        }
        // A tick that shows in a place without a costume picture gives a value that no test
        // expects, so it cannot pass for a hidden one.
        return "?";
    }
    // The pindo has no picture for a part that is not worn, which reads as "" here. Shoes and
    // socks that are taken off also have no picture; their defaults show up in shoesName and in
    // the stored document instead.
    std::string worn(const std::string& part) {
        DressingPartImage* picture = scene.menu->editor()->pindo()->partImage(part);
        return picture ? picture->info().graphic : "";
    }
    // Reads the stored document, not the live model, so it proves what was saved. A part without
    // an entry gives a null json rather than an exception.
    json storedEntry(const std::string& part) {
        return scene.storedDocument()["gameData"]["pindoCostumes"].value(part, json());
    }
    // Scrolls the list to the costume, as a finger would, and taps it.
    bool tapCostume(const std::string& costume) {
        auto* list = dynamic_cast<engine::ScrollContainer*>(inEditor("editorCostumes"));
        engine::Sprite* cell = cellOf(costume);
        if (!list || !cell) return false;
        // The cell's own x becomes the scroll position, which brings the cell to the left edge of
        // the list. Without this step a costume further along would lie outside the visible part,
        // where a tap cannot land.
        list->setHorizontalScrollPosition(cell->x());
        return scene.tap("costume_" + costume);
    }
    // Works for a costume that is not yet owned: an owned one is put on or taken off without a
    // prompt, and there would be no "yes" to tap. A failed ASSERT leaves this helper only, so the
    // calling test runs on and fails at its next check.
    void buy(const std::string& costume) {
        ASSERT_TRUE(tapCostume(costume));
        ASSERT_TRUE(scene.tap("yes"));
    }

    MenuScene scene;
};

TEST_F(PindoDressingEditorTest, BuyingA900CoinHatWearsItAndStoresItAsOwnedAtOnce) {
    openEditor();
    EXPECT_EQ(scene.textOf("coinsLabel"), "1,500");
    EXPECT_TRUE(coinMarkShown("costume0017"));
    ASSERT_TRUE(tapCostume("costume0017"));
    ASSERT_NE(scene.host.find("alertCostumePurchase"), nullptr);
    // Empties the list of sounds made so far, so the comparison below sees just those of the "yes"
    // tap.
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(scene.takeSounds(), (std::vector<std::string>{"NextButton", "CheckOut"}));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    // 1,500 coins less the price of 900 leaves 600, checked in the model, on the label and in the
    // stored document.
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 600);
    EXPECT_EQ(scene.textOf("coinsLabel"), "600");
    EXPECT_FALSE(coinMarkShown("costume0017"));
    EXPECT_EQ(worn("hat"), "costume0017");
    EXPECT_EQ(tickedCostume(), "costume0017");
    // The editor's own tick has not been tapped yet, so this shows that a purchase is stored at
    // once and does not wait for the player to confirm the outfit.
    EXPECT_EQ(scene.storedDocument()["gameData"]["purchasedCostumes"]["hat"],
              json::array({"costume0017"}));
    EXPECT_EQ(scene.storedDocument()["gameData"]["coins"], 600);
}

TEST_F(PindoDressingEditorTest, TooFewCoinsShowThePromptThenTheAlertAndChangeNothing) {
    // The balance has to be below the price of the tie chosen here. It is set before the editor
    // opens.
    setCoins(500);
    openEditor();
    ASSERT_TRUE(scene.tap("category_tie"));
    ASSERT_TRUE(tapCostume("costume0001"));
    ASSERT_NE(scene.host.find("alertCostumePurchase"), nullptr) << "asked whatever the balance";
    // This "yes" answers the purchase prompt. The one further down has the same name but belongs
    // to the alert that replaced the prompt, so the order of the taps decides which button is hit.
    ASSERT_TRUE(scene.tap("yes"));
    ASSERT_NE(scene.host.find("notEnoughCoinsAlert"), nullptr);
    EXPECT_EQ(scene.textOf("alertMessage"), PindoDressingEditor::NOT_ENOUGH_COINS);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"NextButton"});
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 500);
    EXPECT_TRUE(coinMarkShown("costume0001"));
    EXPECT_EQ(worn("tie"), "");
    EXPECT_EQ(tickedCostume(), "");
    EXPECT_TRUE(UserDataModel::getInstance().getPurchasedCostumes().empty());

    // The same tie again, now refused at the prompt: the sound is that of going back, and the
    // coins stay as they were.
    ASSERT_TRUE(tapCostume("costume0001"));
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("no"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"BackButton"});
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 500);
}

TEST_F(PindoDressingEditorTest, ASwipeThroughTheListBuysAndTriesOnNothing) {
    // Owning a hat closes a gap in the check: a swipe mistaken for a tap would open a prompt on an
    // unowned costume, but would put an owned one on silently. The pop-up count catches the first,
    // the worn hat the second.
    UserDataModel::getInstance().addPurchasedPindoCostumes("hat", "costume0014");
    openEditor();
    // Bounds relative to null are used as stage coordinates for the drag, which runs at mid-height
    // from 20 inside the right edge to 20 inside the left one.
    engine::Rect list = inEditor("editorCostumes")->getBounds(nullptr);
    const float y = list.y + list.height / 2;
    scene.host.drag({list.right() - 20, y}, {list.x + 20, y}, 300);
    // A second passes before the checks, so that a late reaction to the swipe would be noticed as
    // well.
    scene.advance(1000);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(worn("hat"), "");
}

struct TakeOffCase {
    const char* category;
    const char* costume;
    // What the store holds once the part is bare: empty for a hat, but the name of a default
    // picture for shoes and socks.
    const char* storedAfter;
};

class TakeOffTest : public PindoDressingEditorTest,
                    public ::testing::WithParamInterface<TakeOffCase> {};

// One costume goes through its whole round: bought and thereby worn, tapped again to come off,
// then confirmed. The second tap needs no prompt because the first one already made the costume
// the player's own.
TEST_P(TakeOffTest, TappingTheWornCostumeTakesItOffAndConfirmingStoresThat) {
    const TakeOffCase& c = GetParam();
    openEditor();
    ASSERT_TRUE(scene.tap(std::string("category_") + c.category));
    buy(c.costume);
    EXPECT_EQ(tickedCostume(), c.costume);
    ASSERT_TRUE(tapCostume(c.costume));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0) << "owned: no prompt";
    EXPECT_EQ(tickedCostume(), "");
    PindoCharacter& pindo = *scene.menu->editor()->pindo();
    EXPECT_EQ(pindo.partImage(c.category), nullptr);
    // Only shoes are asked for their name here; for the other parts the stored entry below is the
    // evidence.
    if (std::string(c.category) == "shoes") {
        EXPECT_EQ(pindo.shoesName(), c.storedAfter);
    }
    // The outfit is checked in the store after this confirming tap, which closes the editor.
    ASSERT_TRUE(scene.tap("editorTick"));
    EXPECT_EQ(storedEntry(c.category), (json{{"part", c.category}, {"value", c.storedAfter}}));
}

// The category doubles as the test name's suffix, so each row needs a different category made of
// letters or digits, as GoogleTest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Parts, TakeOffTest,
    ::testing::Values(TakeOffCase{"hat", "costume0013", ""},
                      TakeOffCase{"shoes", "shoes0001.png", "default_shoes.png"},
                      TakeOffCase{"socks", "socks0009.png", "default_socks.png"}),
    [](const auto& info) { return std::string(info.param.category); });

TEST_F(PindoDressingEditorTest, SwitchingCategoriesAndBackKeepsTheTickOnTheWornHat) {
    UserDataModel& data = UserDataModel::getInstance();
    // Both hats are owned beforehand, so one tap puts a hat on without a prompt and without
    // touching the balance.
    data.addPurchasedPindoCostumes("hat", "costume0015");
    data.addPurchasedPindoCostumes("hat", "costume0019");
    openEditor();
    ASSERT_TRUE(tapCostume("costume0019"));
    ASSERT_TRUE(scene.tap("category_tie"));
    EXPECT_EQ(tickedCostume(), "");
    EXPECT_NE(inEditor("costume_costume0001"), nullptr);
    // The tie list has replaced the hats, cells included. The tick therefore has to be worked out
    // again from what is worn when the hats come back.
    EXPECT_EQ(inEditor("costume_costume0019"), nullptr);
    ASSERT_TRUE(scene.tap("category_hat"));
    EXPECT_EQ(tickedCostume(), "costume0019");
    EXPECT_EQ(worn("hat"), "costume0019");
    // The coin mark follows ownership, not wearing: costume0013 is not owned and keeps its mark,
    // while costume0015 is owned but not worn and has none.
    EXPECT_TRUE(coinMarkShown("costume0013"));
    EXPECT_FALSE(coinMarkShown("costume0015"));
}

TEST_F(PindoDressingEditorTest, FromTheCogsTheTickClosesTheMenuTooFromTheMenuItUncoversIt) {
    // The reference stays valid through the whole test: the tick hides the editor, and the second
    // opening shows the same object again.
    PindoDressingEditor& editor = openEditor(MenuView::COGS_CLICK);
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "CostumeShopLoop");
    EXPECT_EQ(editor.parentView(), scene.menu);
    ASSERT_TRUE(scene.tap("editorTick"));
    EXPECT_FALSE(editor.visible());
    EXPECT_FALSE(scene.menu->visible());
    // Counted here and once more at the end. The unchanged 1 there proves that the second way out
    // left the menu open.
    EXPECT_EQ(scene.menuHides, 1);
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");

    scene.openMenu();
    // The menu's own button opens the editor without a parent view, so its tick has just the
    // editor to close.
    ASSERT_TRUE(scene.tap("menuMakeover"));
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.parentView(), nullptr);
    ASSERT_TRUE(scene.tap("editorTick"));
    EXPECT_FALSE(editor.visible());
    EXPECT_TRUE(scene.menu->visible());
    EXPECT_EQ(scene.menuHides, 1);
}

TEST_F(PindoDressingEditorTest, OpeningAgainShowsTheHatsTheStoredCostumeAndTheBalance) {
    PindoDressingEditor& editor = openEditor();
    ASSERT_TRUE(scene.tap("category_specs"));
    buy("costume0030");
    ASSERT_TRUE(scene.tap("category_hat"));
    buy("costume0013");
    ASSERT_TRUE(scene.tap("editorTick"));
    EXPECT_EQ(inEditor("costume_costume0013"), nullptr) << "the list goes while hidden";
    // The balance changes while the editor is hidden, so the label is right later only if opening
    // reads the balance anew.
    UserDataModel::getInstance().addCoins(100);

    ASSERT_TRUE(scene.tap("menuMakeover"));
    EXPECT_EQ(editor.selectedCategory(), "hat");
    EXPECT_NE(inEditor("costume_costume0013"), nullptr);
    EXPECT_EQ(tickedCostume(), "costume0013");
    EXPECT_EQ(worn("hat"), "costume0013");
    EXPECT_EQ(worn("specs"), "costume0030");
    // The specs and the hat cost 1,200 together: 1,500 - 1,200 + 100 = 400.
    EXPECT_EQ(scene.textOf("coinsLabel"), "400");
    EXPECT_EQ(storedEntry("specs")["value"], "costume0030");
}

// With a four-digit balance the counter is at its widest; the mascot's feet keep above it.
TEST_F(PindoDressingEditorTest, TheMascotStandsCentredClearOfTheCoinCounter) {
    setCoins(1470);
    PindoDressingEditor& editor = openEditor();
    scene.advance(100);
    // All four boxes are measured in the editor's coordinates, so they can be compared directly.
    const engine::Rect mascot = editor.pindo()->getBounds(&editor);
    const engine::Rect body = editor.pindo()->body()->getBounds(&editor);
    const engine::Rect coins = inEditor("editorCoins")->getBounds(&editor);
    const engine::Rect list = inEditor("editorCostumes")->getBounds(&editor);
    auto* label =
        dynamic_cast<engine::TextField*>(MenuScene::findIn(*inEditor("editorCoins"), "coinsLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "1,470");
    // The whole mascot, with whatever it wears, must end at least 8 units above the counter and
    // begin no higher than the lower edge of the list.
    EXPECT_LE(mascot.y + mascot.height + 8, coins.y);
    EXPECT_GE(mascot.y, list.y + list.height);
    // Centring is measured on the body alone, because the bounds of the whole mascot also take in
    // the parts it wears, which can stick out to one side.
    EXPECT_NEAR(body.x + body.width / 2, editor.stage()->stageWidth() / 2, 0.01f);
}

TEST_F(PindoDressingEditorTest, EveryCostumeTakesAFingertipWithoutReachingItsNeighbour) {
    openEditor();
    for (const auto& category : PindoDressingEditor::CATEGORIES) {
        SCOPED_TRACE(category.name);
        ASSERT_TRUE(scene.tap(std::string("category_") + category.name));
        auto* list = dynamic_cast<engine::ScrollContainer*>(inEditor("editorCostumes"));
        ASSERT_NE(list, nullptr);
        const int cells = list->content()->numChildren();
        ASSERT_GT(cells, 1);
        // The distance between the first two cells is the room each costume has, which is why at
        // least two cells are required above.
        const float pitch =
            list->content()->getChildAt(1)->x() - list->content()->getChildAt(0)->x();
        for (int i = 0; i < cells; ++i) {
            auto* cell = dynamic_cast<engine::Sprite*>(list->content()->getChildAt(i));
            engine::Button* picture = nullptr;
            // A cell also holds marks such as the coin and the tick, so the picture is found by
            // type: the first child that is a Button.
            for (int j = 0; j < cell->numChildren() && !picture; ++j) {
                picture = dynamic_cast<engine::Button*>(cell->getChildAt(j));
            }
            ASSERT_NE(picture, nullptr);
            // Measured from the cell's own corner. Starting at 0 or later and ending within the
            // pitch keeps the touch area out of both neighbouring cells, while 48 is the least
            // width and height; the 0.01 absorbs rounding.
            const engine::Rect area = picture->getBounds(cell);
            EXPECT_GE(area.height, 48 - 0.01f) << picture->name();
            EXPECT_GE(area.width, 48 - 0.01f) << picture->name();
            EXPECT_GE(area.x, 0) << picture->name();
            EXPECT_LE(area.right(), pitch) << picture->name();
        }
    }
}

}  // namespace
