// The home screen on the headless stage: the tile grid, the day letters, the swipe hint, the
// mascot re-dressed from the document, the events the root view turns into navigation, and the
// "get 50" advertisement reward where there is an advertising service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "com/customise/PindoCharacter.h"
#include "com/customise/controls/DressingPartImage.h"
#include "controls/CoinsDisplay.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/runtime/NoAdvertising.h"
#include "engine/runtime/ScriptedAdvertising.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "events/AppEvent.h"
#include "models/AppModel.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "utils/AdView.h"
#include "utils/SoundManager.h"
#include "views/FreeCoinsOffer.h"
#include "views/HomeScreen.h"

namespace {

// Monday 4 January 2027, 12:00 UTC.
constexpr std::int64_t kMondayNoon = 1799064000000;
constexpr std::int64_t kHourMs = 3600000;

// Holds the scene and leaves building the screen to showHome(), so that a test can first set the
// clock, the costumes or the advertising service.
class HomeScreenTest : public ::testing::Test {
protected:
    HomeScreenTest() {
        // The day on the tile and the date stored with a reward depend on the time zone; fixing it
        // makes them the same on every machine. tzset() makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    HomeScreen& showHome() {
        // The stage takes ownership and home only borrows the screen. A second call adds another
        // screen and points home at it, so the earlier one has to be removed first.
        home = scene.stage().addChild(
            std::make_unique<HomeScreen>(AppModel::getInstance().subjects()));
        return *home;
    }
    engine::Button& tile(int index) { return *home->tiles().at(index); }
    // Gives "" for a null object, for one that is not an image and for an image without a texture,
    // so a text tile can be compared with an empty picture name.
    std::string textureOf(const engine::DisplayObject* object) {
        auto* image = dynamic_cast<const engine::Image*>(object);
        return image && image->texture() ? image->texture()->name() : "";
    }
    // Swipes the scroll area one page to the left or right and lets it settle.
    void swipe(bool left) {
        // Needs showHome() first, as the height is taken from the scroll area. The drag covers 240
        // units sideways at constant height, and the second that follows lets the page come to
        // rest before anything is read.
        float y = home->scroller()->y() + 100;
        float from = left ? 300 : 60, to = left ? 60 : 300;
        scene.host.drag({from, y}, {to, y}, 250);
        scene.advance(1000);
    }

    GameScene scene;
    HomeScreen* home = nullptr;
    // Declared last and so destroyed first: the listeners' handles go while the scene is still
    // there.
    std::vector<engine::Handle> handles;
};

TEST_F(HomeScreenTest, TheGridPutsMixedBagInTheCentreAndTheDailyChallengeBottomRight) {
    showHome();
    // A null text means the label is not compared here, because the daily challenge's label
    // changes with the day.
    const struct {
        const char* id;
        const char* picture;  // empty: a text tile
        const char* text;
    } expected[] = {{"Addition", "addition.png", ""},
                    {"Subtraction", "subtraction.png", ""},
                    {"Multiplication", "multiplication.png", ""},
                    {"Division", "division.png", ""},
                    {"Mixed_Bag", "pindo_head.png", ""},
                    {"Percentage", "percentages.png", ""},
                    {"Counting", "", "123"},
                    {"Number_Search", "tables.png", ""},
                    {"DailyChallenge", "", nullptr}};
    ASSERT_EQ(home->tiles().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(home->subjects()[i]->id, expected[i].id);
        EXPECT_EQ(tile(i).name(), "button_" + std::to_string(i));
        EXPECT_EQ(textureOf(tile(i).icon()), expected[i].picture);
        if (expected[i].text) {
            EXPECT_EQ(tile(i).label(), expected[i].text);
        }
        // Three by three, row by row, square and apart.
        EXPECT_FLOAT_EQ(tile(i).width(), tile(i).height());
        // i % 3 is the tile at the top of the same column and i / 3 * 3 the first in the same row.
        // Tile 5 must share its x with tile 2 and its y with tile 3.
        EXPECT_FLOAT_EQ(tile(i).x(), tile(i % 3).x());
        EXPECT_FLOAT_EQ(tile(i).y(), tile(i / 3 * 3).y());
        // The first tile of a row has no neighbour to its left.
        if (i % 3) {
            EXPECT_GT(tile(i).x(), tile(i - 1).x() + tile(i - 1).width());
        }
    }
    // The catalogue's own order is untouched.
    EXPECT_EQ(AppModel::getInstance().subjects().front()->id, "Mixed_Bag");
}

TEST_F(HomeScreenTest, TheDailyChallengeTileShowsTheDayItWasBuiltOn) {
    // Set before the screen is built, since that is when the tile takes its day.
    scene.host.clock().setWallStart(kMondayNoon);
    showHome();
    EXPECT_EQ(tile(8).label(), "MON");
    // Noon plus 13 hours is Tuesday 01:00. Two seconds of frames give the screen time to change
    // the label, and it must not.
    scene.host.clock().setWallStart(kMondayNoon + 13 * kHourMs);
    scene.advance(2000);
    EXPECT_EQ(tile(8).label(), "MON");
}

TEST_F(HomeScreenTest, TheSwipeHintBlinksUntilTheFirstCompletedScrollAndNeverReturns) {
    showHome();
    ASSERT_NE(home->swipeHint(), nullptr);
    EXPECT_EQ(home->swipeHint()->text(), "swipe left");
    EXPECT_FALSE(home->swipeHint()->touchable());
    // After 400 ms the hint is about half visible. By 900 ms a fade that turned back at its peak
    // would still be bright, so a value below 0.2 shows that it jumped back to the start.
    scene.advance(400);
    EXPECT_NEAR(home->swipeHint()->alpha(), 0.5f, 0.05f);
    scene.advance(500);
    EXPECT_LT(home->swipeHint()->alpha(), 0.2f) << "each blink starts again from nothing";
    swipe(true);
    EXPECT_EQ(home->scroller()->horizontalPageIndex(), 1);
    EXPECT_EQ(scene.countNamed("swipeHint"), 0);
    // Returning to the first page must not bring the hint back, although that is the page it was
    // shown on.
    swipe(false);
    EXPECT_EQ(home->scroller()->horizontalPageIndex(), 0);
    EXPECT_EQ(scene.countNamed("swipeHint"), 0);
    // The accessor gives null once the hint is gone, so callers have to check it.
    EXPECT_EQ(home->swipeHint(), nullptr);
}

TEST_F(HomeScreenTest, AnEmptyCostumeEntryTakesThatPartOff) {
    UserDataModel& document = UserDataModel::getInstance();
    // Entered before the screen is built, so the mascot starts out dressed and there is something
    // to take off.
    document.addPindoCostumes("hat", "costume0017");
    document.addPindoCostumes("shoes", "shoes0004.png");
    showHome();
    PindoCharacter* pindo = home->pindo();
    ASSERT_NE(pindo->partImage("hat"), nullptr);
    document.addPindoCostumes("hat", "");
    document.addPindoCostumes("shoes", "");
    document.addPindoCostumes("tie", "costume0004");
    // Changing the document alone is not relied on to re-dress the mascot; this call applies all
    // three changes together.
    home->updatePindoCharacter();
    scene.advance(20);
    EXPECT_EQ(pindo->partImage("hat"), nullptr);
    EXPECT_NE(pindo->partImage("tie"), nullptr);
    // Shoes are the exception to an empty entry removing the part: their sprite stays and shows
    // the default pair.
    auto* shoes = static_cast<engine::Sprite*>(pindo->getChildByName("shoes"));
    EXPECT_EQ(textureOf(shoes->getChildByName("shoe1")), "default_shoes.png");
}

TEST_F(HomeScreenTest, TheMascotStaysWholeAndCentredWithTheHintUnderItAndTheCogsAtItsLowerLeft) {
    showHome();
    // A bare head and two different hats, because a hat changes the outline that the layout has to
    // fit in.
    for (const char* hat : {"", "costume0017", "costume0021"}) {
        SCOPED_TRACE(hat);
        UserDataModel::getInstance().addPindoCostumes("hat", hat);
        home->updatePindoCharacter();
        // Runs after the costume change so that the positions are worked out from the new outline.
        home->layoutPindo();
        engine::ScrollContainer& area = *home->scroller();
        engine::Rect mascot = home->pindo()->getBounds(&area);
        engine::Rect body = home->pindo()->body()->getBounds(&area);
        // The mascot's bounds include the hat, so a top edge of 0 or more means nothing is cut off
        // above. Centring is measured on the body alone, so a lopsided hat must not push the
        // figure sideways.
        EXPECT_GE(mascot.y, 0);
        EXPECT_NEAR(body.x + body.width / 2, area.viewWidth() / 2, 0.5f);
        engine::Rect hint = home->swipeHint()->getBounds(&area);
        EXPECT_GE(hint.y, body.bottom());
        EXPECT_LE(hint.bottom(), area.viewHeight());
        EXPECT_NEAR(hint.x + hint.width / 2, area.viewWidth() / 2, 0.5f);
        // Taken in the scroll area's coordinates like the other bounds, which makes them
        // comparable even though the objects have different parents.
        engine::Rect cogs = scene.host.find("cogs")->getBounds(&area);
        EXPECT_LT(cogs.x, body.x);
        EXPECT_NEAR(cogs.bottom(), body.bottom(), 0.5f);
        EXPECT_GE(cogs.height, 48);
    }
}

TEST_F(HomeScreenTest, TilesAndCogsRaiseTheEventsTheRootViewNavigatesBy) {
    showHome();
    std::vector<std::string> seen;
    const SubjectVO* chosen = nullptr;
    std::string cogsData;
    handles.push_back(home->addEventListener(AppEvent::HOME_CLICK, [&](engine::Event& event) {
        seen.push_back(event.type());
        // The event carries a pointer to the subject and dataAs() gives a pointer to that pointer,
        // hence the extra dereference.
        chosen = *event.dataAs<const SubjectVO*>();
    }));
    handles.push_back(
        home->addEventListener(AppEvent::DAILY_CHALLENGE_CLICK, [&](engine::Event& event) {
            seen.push_back(event.type());
            EXPECT_FALSE(event.data().has_value());
        }));
    handles.push_back(home->addEventListener(HomeScreen::COGS_CLICK, [&](engine::Event& event) {
        seen.push_back(event.type());
        cogsData = *event.dataAs<std::string>();
    }));
    // The cogs sit beside the mascot on the first page, so they are tapped before the swipe brings
    // up the tiles.
    ASSERT_TRUE(scene.tap("cogs"));
    EXPECT_EQ(cogsData, "COGS_CLICK");
    swipe(true);
    // Empties the record of sounds made so far, which leaves only the two tile taps for the
    // comparison at the end.
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("button_4"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->id, "Mixed_Bag");
    // The last tile raises an event of its own without data, so chosen keeps the subject from the
    // tap before.
    ASSERT_TRUE(scene.tap("button_8"));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"COGS_CLICK", "home_click", "daily_challenge_click"}));
    EXPECT_EQ(scene.takeSounds(), (std::vector<std::string>{"Click", "Click"}));
}

TEST_F(HomeScreenTest, GetFiftyIsOfferedOnlyWhereAdvertisementsCanBeShown) {
    engine::NoAdvertising desktop;
    engine::ScriptedAdvertising unsupported(false), phone;
    const struct {
        const char* service;
        engine::Advertising* advertising;
        bool offered;
    } cases[] = {{"none", nullptr, false},
                 {"the desktop's", &desktop, false},
                 {"an unsupported one", &unsupported, false},
                 {"a phone's", &phone, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        // Must come before showHome(), because the screen decides on the offer while it is being
        // built.
        engine::services().advertising = c.advertising;
        showHome();
        ASSERT_EQ(scene.countNamed("get50"), c.offered ? 1 : 0);
        // The coins have to stay on the 360 x 640 stage whether or not the offer shares their row.
        engine::Rect coins = scene.host.find("coinsDisplay")->getBounds(&scene.stage());
        EXPECT_GE(coins.x, 0);
        EXPECT_LE(coins.bottom(), 640);
        if (c.offered) {
            engine::Rect offer = scene.host.find("get50")->getBounds(&scene.stage());
            EXPECT_GT(offer.x, coins.right()) << "on the bottom row, right of the coins";
            EXPECT_LE(offer.right(), 360);
            EXPECT_LE(offer.bottom(), 640);
        }
        // Clears the stage for the next round; otherwise lookups by name could still find the
        // objects of this screen.
        home->removeFromParent();
    }
    // The services above are locals of this test, so the pointer must not outlast them.
    engine::services().advertising = nullptr;
}

// A device that reports Android, with scripted advertisements.
class HomeScreenOnAndroidTest : public HomeScreenTest {
protected:
    // The order matters: the base has fixed the time zone and built the scene, and the date, the
    // device and the advertising service are in place before AdView starts and the screen is
    // built. The music is started so that tests can see it stop and come back.
    HomeScreenOnAndroidTest() {
        scene.host.clock().setWallStart(kMondayNoon);
        scene.device.facts().os = "Linux 5.10 (Android 13)";
        engine::services().advertising = &ads;
        AdView::getInstance().init();
        showHome();
        SoundManager::getInstance().playSoundByIdInLoop("MenuLoop");
        scene.advance(2000);
    }
    // ads is destroyed right after this body, while the scene in the base class lives on a little
    // longer, so the service must let go of it here.
    ~HomeScreenOnAndroidTest() override { engine::services().advertising = nullptr; }

    std::string noticeText() { return scene.textOf("networkConnectionText"); }
    int adEvents() {
        int count = 0;
        // Each comparison adds 1 for a matching event and 0 for another.
        for (const auto& event : scene.analytics.events())
            count += event.name == "AdmobFullScreenAd";
        return count;
    }

    engine::ScriptedAdvertising ads;
};

TEST_F(HomeScreenOnAndroidTest, AnAdvertisementWatchedToItsEndAddsFiftyCoinsOnce) {
    // The script stops with the advertisement on screen and has no dismissal, so it stays open
    // until the test sends one itself.
    ads.setScript(
        {{engine::Advertising::kReceivedAd, ""}, {engine::Advertising::kScreenPresented, ""}});
    std::int64_t coins = UserDataModel::getInstance().getCoins();
    ASSERT_TRUE(scene.tap("get50"));
    EXPECT_FALSE(SoundManager::getInstance().activeLoopId()) << "the music stops at the tap";
    ASSERT_TRUE(scene.tap("get50"));
    // The request waits half a second after the tap: nothing is up at 499 ms, and the wait panel
    // is there by 599 ms.
    scene.advance(499);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    scene.advance(100);
    EXPECT_EQ(noticeText(), "please wait...");
    EXPECT_EQ(ads.requestCount(), 1) << "a second tap starts no second request";
    // The scripted events have had time to arrive by now; neither being received nor being
    // presented closes the panel or pays.
    scene.advance(200);
    EXPECT_EQ(noticeText(), "please wait...");
    // Dismissal is the event that pays, closes the panel and logs the advertisement, all before
    // send() returns.
    ads.send({engine::Advertising::kScreenDismissed, ""});
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins + 50);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(adEvents(), 1);
    // Day, month and year without leading zeros, followed by the flag.
    EXPECT_EQ(UserModel::getInstance().gameData().freeCoinsEarned, "4-1-2027-true");
    // The music does not return with the coins: it is still off 499 ms after the dismissal and
    // playing again within the next two seconds.
    scene.advance(499);
    EXPECT_FALSE(SoundManager::getInstance().activeLoopId());
    scene.advance(2000);
    EXPECT_EQ(SoundManager::getInstance().activeLoopId(), "MenuLoop");
    EXPECT_FALSE(home->freeCoins().isUnderWay());
    // The counter counts up to the new balance.
    auto* counter = static_cast<CoinsDisplay*>(scene.host.find("coinsDisplay"));
    // The balance started at 1,500, so 50 more reads "1,550" with a thousands separator.
    EXPECT_EQ(counter->text(), "1,550");
    // Each watched advertisement pays again.
    ads.setScript({{engine::Advertising::kScreenDismissed, ""}});
    ASSERT_TRUE(scene.tap("get50"));
    scene.advance(1000);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins + 100);
}

TEST_F(HomeScreenOnAndroidTest, NoAdvertisementShowsOfflineForTwoSecondsAndAddsNothing) {
    std::int64_t coins = UserDataModel::getInstance().getCoins();
    ads.setScript({{engine::Advertising::kFailedToReceiveAd, "no fill"}});
    ASSERT_TRUE(scene.tap("get50"));
    // The failure arrives on the first frame after the request, half a second after the tap.
    scene.advance(520);
    EXPECT_EQ(noticeText(), "you seem to be offline");
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 1);
    // This reaches 2,470 ms after the tap with the notice still up. The next 50 ms take it past
    // two seconds from the failure, and it closes.
    scene.advance(1950);
    EXPECT_EQ(noticeText(), "you seem to be offline");
    scene.advance(50);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins);
    EXPECT_FALSE(SoundManager::getInstance().activeLoopId()) << "the music stays off";
    // A failed request is not logged as a shown advertisement.
    EXPECT_EQ(adEvents(), 0);
}

TEST_F(HomeScreenOnAndroidTest, EventsArrivingAfterTheRequestEndedPayNothingAndShowNothing) {
    std::int64_t coins = UserDataModel::getInstance().getCoins();
    ads.setScript({{engine::Advertising::kScreenDismissed, ""}});
    ASSERT_TRUE(scene.tap("get50"));
    scene.advance(1000);
    ASSERT_EQ(UserDataModel::getInstance().getCoins(), coins + 50);
    // The first request is already settled. Taken at face value, this dismissal would pay another
    // 50 and the failure after it would open the offline notice; both must be dropped.
    ads.send({engine::Advertising::kScreenDismissed, ""});
    ads.send({engine::Advertising::kFailedToReceiveAd, "late"});
    scene.advance(100);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins + 50);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(adEvents(), 1);
}

TEST_F(HomeScreenOnAndroidTest, ARefusedRequestDoesNotLeaveTheWaitPanelUp) {
    std::int64_t coins = UserDataModel::getInstance().getCoins();
    // Turns down one request at the start, so no event will follow and the wait panel can only be
    // replaced by handling the refusal itself.
    ads.refuseNext(1);
    ASSERT_TRUE(scene.tap("get50"));
    scene.advance(600);
    EXPECT_EQ(noticeText(), "you seem to be offline");
    // The notice came up about half a second after the tap, so 2,600 ms after it the two seconds
    // are over.
    scene.advance(2000);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins);
    // The next tap asks again.
    ASSERT_TRUE(scene.tap("get50"));
    // No script was set in this test, so the payment rests on the scripted service's default run
    // ending in a dismissal.
    scene.advance(1000);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), coins + 50);
}

}  // namespace
