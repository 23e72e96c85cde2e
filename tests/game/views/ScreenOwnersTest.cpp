/*
 * Checks who owns a screen and for how long. KeptScreen builds its screen through a factory on
 * first use and holds on to it while hidden, CurrentScreen owns one screen and disposes of it on
 * replacement, and both feed the shared answer of ScreenOwner::current(). Disposal only queues a
 * screen, so the tests call engine::disposePending() before they check that one is really
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScene.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"
#include "utils/SoundManager.h"
#include "views/BaseView.h"
#include "views/CurrentScreen.h"
#include "views/KeptScreen.h"

namespace {

// A screen that counts how often it was built and waits for the end of a sound cue.
struct CountedScreen : BaseView {
    explicit CountedScreen(std::string name) { setName(std::move(name)); }
    static inline int built = 0;
    static inline int cueEnds = 0;
    // Adds the length of the name rather than one, so the total tells which screen was called:
    // "intro" would add 5 and "game" adds 4. The callback captures this, so it is passed together
    // with the life token of the screen.
    void waitForCue() {
        SoundManager::getInstance().playSoundOnceByIdWithCallback(
            "CountDown", {lifeToken(), [this] { cueEnds += static_cast<int>(name().size()); }});
    }
};

struct ScreenOwnersTest : testing::Test {
    // The counters are static and outlive a test, while googletest builds a new fixture for each
    // one, so they are zeroed here.
    ScreenOwnersTest() {
        CountedScreen::built = 0;
        CountedScreen::cueEnds = 0;
    }
    static std::unique_ptr<CountedScreen> make(const std::string& name) {
        ++CountedScreen::built;
        return std::make_unique<CountedScreen>(name);
    }
    std::string currentName() {
        engine::DisplayObject* current = ScreenOwner::current();
        return current ? current->name() : "none";
    }

    // As a fixture member the scene outlives the owners declared in a test body, which still need
    // its stage when they are destroyed.
    GameScene scene;
};

}  // namespace

TEST_F(ScreenOwnersTest, AKeptScreenIsBuiltOnFirstUseAndKeepsWhatItBuiltWhileHidden) {
    KeptScreen<CountedScreen> menu([] { return make("menu"); });
    EXPECT_FALSE(menu.isBuilt());
    EXPECT_EQ(CountedScreen::built, 0);

    CountedScreen& shown = menu.showOn(scene.stage());
    shown.addChild(std::make_unique<engine::Quad>(10, 10))->setName("part");
    EXPECT_TRUE(menu.isShown());
    EXPECT_EQ(currentName(), "menu");

    // Flushing the queue right after hiding shows that hide does not dispose of the screen: get()
    // still returns the same object.
    menu.hide();
    engine::disposePending();
    EXPECT_FALSE(menu.isShown());
    EXPECT_EQ(currentName(), "none");
    EXPECT_EQ(&menu.get(), &shown);

    menu.showAsPopUp();
    EXPECT_TRUE(engine::PopUpManager::isPopUp(&shown));
    // Showing it on the stage also takes it out of the pop-up manager, so it is never in both
    // places.
    menu.showOn(scene.stage());
    EXPECT_FALSE(engine::PopUpManager::isPopUp(&shown));
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    EXPECT_EQ(CountedScreen::built, 1);
    EXPECT_EQ(scene.countNamed("part"), 1);
}

TEST_F(ScreenOwnersTest, AKeptScreenWhoseDisplayTreeWentIsBuiltAgain) {
    KeptScreen<CountedScreen> popUp([] { return make("dailyChallenge"); });
    popUp.showAsPopUp();
    // This removes the screen behind the owner's back. The owner must notice that its screen is
    // gone and run the factory again, hence two builds but one instance on display.
    engine::PopUpManager::removeAllPopUps();
    engine::disposePending();
    EXPECT_FALSE(popUp.isBuilt());
    popUp.showAsPopUp();
    EXPECT_EQ(CountedScreen::built, 2);
    EXPECT_EQ(scene.countNamed("dailyChallenge"), 1);
}

TEST_F(ScreenOwnersTest, ReplacingTheCurrentScreenDisposesOfTheOldAndStopsListeningToIt) {
    CurrentScreen<CountedScreen> game;
    EXPECT_FALSE(game);
    game.replace(scene.stage(), make("intro"));
    engine::Ref<CountedScreen> intro = game.get();
    int heard = 0;
    game.listen("done", [&](engine::Event&) { ++heard; });
    intro->dispatchEventWith("done");
    EXPECT_EQ(heard, 1);

    game.replace(scene.stage(), make("game"));
    // The old screen is off the stage but not destroyed until disposePending, so dispatching
    // through it is still valid here.
    intro->dispatchEventWith("done");
    EXPECT_EQ(heard, 1) << "the handles listened through the old screen went with it";
    engine::disposePending();
    EXPECT_FALSE(intro);
    EXPECT_EQ(scene.countNamed("intro"), 0);
    EXPECT_EQ(currentName(), "game");

    game.clear();
    engine::disposePending();
    EXPECT_EQ(scene.countNamed("game"), 0);
    EXPECT_EQ(currentName(), "none");
}

TEST_F(ScreenOwnersTest, AScreenDisposedBeforeItsSoundCueEndsIsNeverCalledBack) {
    scene.sound.setDuration("CountDown", 3000);
    CurrentScreen<CountedScreen> game;
    game.replace(scene.stage(), make("intro"));
    game->waitForCue();
    // The cue is 1000 ms into its 3000 when the screen is replaced, and the next 5000 ms run well
    // past its end.
    scene.advance(1000);
    game.replace(scene.stage(), make("game"));
    scene.advance(5000);
    EXPECT_EQ(CountedScreen::cueEnds, 0);

    game->waitForCue();
    scene.advance(3100);
    EXPECT_EQ(CountedScreen::cueEnds, 4) << "the live screen hears its own cue end";
}

TEST_F(ScreenOwnersTest, TheCurrentScreenIsTheOneShownLastThatIsStillSeen) {
    KeptScreen<CountedScreen> menu([] { return make("menu"); });
    CurrentScreen<CountedScreen> game;
    menu.showOn(scene.stage());
    game.replace(scene.stage(), make("game"));
    EXPECT_EQ(currentName(), "game");
    // Showing a screen again makes it the latest, even though it was already on the stage.
    menu.showOn(scene.stage());
    EXPECT_EQ(currentName(), "menu");
    menu.get().setVisible(false);
    EXPECT_EQ(currentName(), "game");
}
