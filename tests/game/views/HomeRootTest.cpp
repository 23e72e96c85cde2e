// The root view's part of the home screen: what initialise() puts on the stage, the menu button
// and the cogs that open the menu, the daily challenge pop-up it opens and closes, and the
// advertising view set up on phones only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MathsApp.h"
#include "StartedGame.h"
#include "com/customise/PindoCharacter.h"
#include "com/customise/PindoDressingEditor.h"
#include "controls/CoinsDisplay.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"
#include "utils/AdView.h"
#include "utils/SoundManager.h"
#include "views/App.h"
#include "views/DailyChallengeView.h"
#include "views/HomeScreen.h"
#include "views/menu/MenuView.h"

namespace {

// Depth-first search that tests an object before its children and takes children in index order,
// so the first match in that order wins when two share a name. Only sprites are descended into,
// and a tree without the name gives null. Visibility is not looked at, so a hidden object is found
// too.
engine::DisplayObject* named(engine::DisplayObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            if (auto* found = named(*sprite->getChildAt(i), name)) return found;
        }
    }
    return nullptr;
}

// GoogleTest builds a new fixture for each TEST_F, so every test here gets its own started game.
// The helpers reach the screen through the game's root view and drive it through the host's clock
// and taps.
class HomeRootTest : public ::testing::Test {
protected:
    App& app() { return started.game->root(); }
    engine::Stage& stage() { return started.host.stage(); }
    // The tiles are on the second page of the scroller, hence index 1, and the clock has to run a
    // little before the ninth tile can be tapped. A failed ASSERT in a helper returns from the
    // helper alone, so the calling test goes on and must check for itself that the pop-up is
    // there.
    void openDailyChallenge() {
        app().homeScreen()->scroller()->scrollToPageIndex(1, 0);
        started.host.advance(100);
        ASSERT_TRUE(started.host.tap("button_8"));
    }

    // takePlays() hands over the plays gathered since it was last called, so asking uses up the
    // record. A second call for another id sees only what was played after the first.
    bool playedSince(const std::string& id) {
        for (const auto& play : started.services.sound().takePlays()) {
            if (play.id == id) return true;
        }
        return false;
    }
    // The menu is the top child of the root view and shows.
    bool menuShowsOnTop() {
        MenuView* menu = app().menuView();
        // Children are drawn in index order, so the last one lies on top. The menu pointer is null
        // until the menu is first opened, so it has to be tested before the rest.
        return menu && menu->visible() && app().getChildAt(app().numChildren() - 1) == menu;
    }

    StartedGame started;
};

TEST_F(HomeRootTest, InitialiseLaysTheBackgroundTheHomeScreenAndTheMenuButtonAndStartsTheMusic) {
    // Stops the test before the fixed indexes 0 to 2 are read below. Those indexes are the drawing
    // order: background at the back, home screen over it, menu button in front.
    ASSERT_GE(app().numChildren(), 3);
    auto* background = dynamic_cast<engine::Quad*>(app().getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), stage().stageWidth());
    EXPECT_EQ(background->height(), stage().stageHeight());
    EXPECT_EQ(app().getChildAt(1), app().homeScreen());
    EXPECT_EQ(app().getChildAt(2), app().menuButton());
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
}

// Sizes and positions are compared in stage coordinates, because the button and the logo have
// different parents. The button's gap to the right edge must equal the logo's gap to the left
// edge.
TEST_F(HomeRootTest, TheMenuButtonSitsTopRightLevelWithTheLogoAndIsBigEnoughForAFinger) {
    engine::Button& menu = *app().menuButton();
    engine::Image& logo = *app().homeScreen()->logo();
    engine::Rect button = menu.getBounds(&stage());
    engine::Rect logoBounds = logo.getBounds(&stage());
    EXPECT_NEAR(button.width, 0.1f * stage().stageWidth(), 0.5f);
    EXPECT_NEAR(button.bottom(), logoBounds.bottom(), 0.5f);
    EXPECT_NEAR(stage().stageWidth() - button.right(), logoBounds.x, 0.5f);
    // The touch area reaches 48 units across.
    float middleY = button.y + button.height / 2;
    // On a stage 360 wide the button is 36 wide, so a touch area of 48 leaves 6 units on each side
    // and a tap 5 units outside the edge still hits. The open menu then covers the button, so it
    // must be closed before the left side is tried.
    EXPECT_EQ(started.host.tap(engine::Point{button.right() + 5, middleY}), "menuButton");
    ASSERT_TRUE(started.host.tap("menuBack"));
    EXPECT_EQ(started.host.tap(engine::Point{button.x - 5, middleY}), "menuButton");
}

TEST_F(HomeRootTest, TheDailyChallengeTileOpensOneKeptPopUpAndItsBackButtonClosesIt) {
    openDailyChallenge();
    ASSERT_TRUE(app().dailyChallengeView().isShown());
    // The address is kept so that the second opening can be compared with it: equal addresses
    // prove that the view was reused and not built again.
    DailyChallengeView* view = &app().dailyChallengeView().get();
    EXPECT_TRUE(engine::PopUpManager::isPopUp(view));
    engine::Rect bounds = view->getBounds(&stage());
    // Compares the centre of the pop-up with the centre of the stage, allowing one unit for
    // rounding.
    EXPECT_NEAR(bounds.x + bounds.width / 2, stage().stageWidth() / 2, 1);
    EXPECT_NEAR(bounds.y + bounds.height / 2, stage().stageHeight() / 2, 1);
    ASSERT_TRUE(started.host.tap("dcBack"));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    openDailyChallenge();
    EXPECT_EQ(&app().dailyChallengeView().get(), view) << "the same pop-up shows again";
    EXPECT_TRUE(engine::PopUpManager::isPopUp(view));
}

TEST_F(HomeRootTest, StartingTheChallengeClosesThePopUpAndChoosesItsSubject) {
    // Read from the service before the tap, so the expected subject follows whatever challenge the
    // current day brings.
    std::string subject = DailyChallenges::todaysChallenge()->subject();
    openDailyChallenge();
    // Throws away the events logged by the start and by opening the pop-up, so that the exact
    // count of one below belongs to the start button alone.
    started.services.analytics().takeEvents();
    ASSERT_TRUE(started.host.tap("dcStart"));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    auto events = started.services.analytics().takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "HomeMenuSelected");
    EXPECT_EQ(events[0].properties, (nlohmann::json{{"subject", subject}}));
    // No active loop means that choosing the subject also stopped the menu music.
    EXPECT_FALSE(SoundManager::getInstance().activeLoopId());
}

TEST_F(HomeRootTest, TheMenuButtonOpensOneKeptMenuOverEverythingAndItsBackUncoversTheHome) {
    EXPECT_EQ(app().menuView(), nullptr) << "built on first use";
    // Empties the sound record, so a "NextButton" found afterwards must come from the tap on the
    // menu button.
    started.services.sound().takePlays();
    ASSERT_TRUE(started.host.tap("menuButton"));
    ASSERT_TRUE(menuShowsOnTop());
    EXPECT_TRUE(playedSince("NextButton"));
    MenuView* menu = app().menuView();
    EXPECT_EQ(menu->editor(), nullptr) << "the menu button opens no editor";
    ASSERT_TRUE(started.host.tap("menuBack"));
    // Going back hides the menu without destroying it, which is why the pointer taken above may
    // still be used and compared.
    EXPECT_FALSE(menu->visible());
    ASSERT_TRUE(started.host.tap("menuButton"));
    EXPECT_EQ(app().menuView(), menu) << "the same menu shows again";
    EXPECT_TRUE(menuShowsOnTop());
}

// Under the menu nothing animates unseen: the hint stands still, so the window can sleep; it
// blinks on once the menu closes.
TEST_F(HomeRootTest, TheHintHoldsItsBlinkWhileTheMenuCoversTheHome) {
    engine::DisplayObject* hint = named(stage(), "swipeHint");
    ASSERT_NE(hint, nullptr);
    // The result tests true while the juggler has a change coming and false when nothing is left
    // to animate. Checking it first shows that the later false is caused by the menu.
    ASSERT_TRUE(started.host.app().juggler().secondsToNextChange()) << "the hint blinks";
    ASSERT_TRUE(started.host.tap("menuButton"));
    started.host.advance(500);
    // Sampled after the menu has been open for half a second, then compared exactly: a held blink
    // leaves the value untouched, so no tolerance is needed.
    float held = hint->alpha();
    EXPECT_FALSE(started.host.app().juggler().secondsToNextChange());
    started.host.advance(300);
    EXPECT_EQ(hint->alpha(), held);
    ASSERT_TRUE(started.host.tap("menuBack"));
    started.host.advance(300);
    EXPECT_NE(hint->alpha(), held);
}

TEST_F(HomeRootTest, TheCogsOpenTheEditorOverTheMenuAndItsTickLandsOnTheHomeScreenDressed) {
    HomeScreen& home = *app().homeScreen();
    // Taken before the hat goes on. A smaller y is higher on the stage, so the check for "raised"
    // further down is a less-than.
    const float bodyTop = home.pindo()->y();
    ASSERT_TRUE(started.host.tap("cogs"));
    ASSERT_TRUE(menuShowsOnTop());
    PindoDressingEditor* editor = app().menuView()->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(editor->parentView(), app().menuView());
    // A hat bought elsewhere: the tick's save keeps it, and the home screen catches up.
    UserDataModel::getInstance().addPurchasedPindoCostumes("hat", "costume0013");
    UserDataModel::getInstance().getPindoCostumes()["hat"] = {{"part", "hat"},
                                                              {"value", "costume0013"}};
    editor->pindo()->update("hat", "costume0013");
    // The balance starts at 1,500, so taking 600 leaves the 900 that the counter must show at the
    // end.
    UserDataModel::getInstance().removeCoins(600);
    ASSERT_TRUE(started.host.tap("editorTick"));
    EXPECT_FALSE(app().menuView()->visible()) << "the menu closed with the editor";
    EXPECT_NE(home.pindo()->partImage("hat"), nullptr);
    EXPECT_LT(home.pindo()->y(), bodyTop) << "raised for the hat";
    // The counter runs to its new value over time, so the clock is moved well past that before the
    // text is read.
    started.host.advance(3000);
    auto* coins = static_cast<CoinsDisplay*>(started.host.find("coinsDisplay"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->text(), "900") << "the coins counted again";
}

// A plain TEST without the fixture, because the operating system must be set before the game is
// built, and the fixture would already have started one.
TEST(HomeRootAdvertising, OnlyAPhoneSetsUpTheAdvertisingView) {
    for (const char* os : {"Linux 5.10 (Android 13)", "iPhone OS", "Desktop PC"}) {
        SCOPED_TRACE(os);
        // The order matters: the services need the host's clock, the device facts must be in place
        // when MathsApp is constructed, and leaving the loop body destroys the three in reverse.
        engine::HeadlessHost host;
        engine::HeadlessServices services(host.clock(), {});
        services.device().facts().os = os;
        MathsApp game(host.app());
        bool phone = std::string(os) != "Desktop PC";
        EXPECT_EQ(AdView::isAndroid() || AdView::isIOS(), phone);
        // Headless runs have no advertising: a phone says so in the log, a desktop never gets as
        // far as asking.
        int notSupported = 0;
        for (const auto& event : services.analytics().events()) {
            // Each matching event adds one, since the comparison converts to 1 or 0. An exact
            // total also catches a phone that logs the message twice.
            notSupported += event.name == "Logging" && event.properties == AdView::NOT_SUPPORTED;
        }
        EXPECT_EQ(notSupported, phone ? 1 : 0);
        // The pop-up manager is shared by the whole process, so it is emptied while this pass's
        // game and host still exist; otherwise pop-ups could carry over into the next pass.
        engine::PopUpManager::removeAllPopUps();
    }
}

}  // namespace
