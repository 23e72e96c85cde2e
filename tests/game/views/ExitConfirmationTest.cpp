/*
 * Tests the quit confirmation first by itself and then as the back key brings it up. On its own,
 * the pop-up reports the chosen answer in a CLOSED event after leaving the pop-up layer. In the
 * fixture, an ExitConfirmationFlow joins the scene's native stage to two counters, so a test can
 * press back, tap an answer and read off pauses, resumes and the exit request. Sounds recorded by
 * the scene tell which answer was played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/app/NativeStage.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "views/ExitConfirmationFlow.h"
#include "views/popups/QuitGameConfirmation.h"

namespace {

class ExitConfirmationTest : public ::testing::Test {
protected:
    engine::NativeStage& native() { return scene.host.app().nativeStage(); }
    int confirmationsShown() { return scene.countNamed("quitGameConfirmation"); }
    // Takes the recorded sounds out of the scene and counts one of them, so ask once for each tap.
    int played(const std::string& id) {
        std::vector<std::string> ids = scene.takeSounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    GameScene scene;
    int pauses = 0, resumes = 0;
    // Declared last because it is built from the scene's native stage and its callbacks write to
    // the counters; it is also the first to be destroyed.
    ExitConfirmationFlow flow{native(), [this] { ++pauses; }, [this] { ++resumes; }};
};

TEST_F(ExitConfirmationTest, TheConfirmationClosesWithResumeOrQuitAndLeavesThePopUpLayer) {
    for (const std::string result : {"resume", "quit"}) {
        SCOPED_TRACE(result);
        auto* confirmation =
            engine::PopUpManager::addPopUp(std::make_unique<QuitGameConfirmation>(), true, true);
        std::vector<std::string> closed;
        engine::Handle listening = confirmation->addEventListener("CLOSED", [&](engine::Event& e) {
            const std::string* data = e.dataAs<std::string>();
            // Data of another type comes back as null and is recorded as a placeholder, so the
            // comparison below fails readably instead of crashing.
            closed.push_back(data ? *data : "<not a text>");
            // Checked inside the listener, since only there can the order of removal and event be
            // seen.
            EXPECT_FALSE(engine::PopUpManager::isPopUp(confirmation)) << "removed first";
        });
        // Taken while the pop-up surely exists; after the tap its pointer may no longer be
        // followed.
        engine::LifeToken alive = confirmation->lifeToken();
        ASSERT_TRUE(scene.tap(result));
        EXPECT_EQ(closed, std::vector<std::string>{result});
        scene.advance(50);
        EXPECT_TRUE(alive.expired());
        EXPECT_EQ(engine::PopUpManager::popUpCount(), 0);
    }
}

TEST_F(ExitConfirmationTest, ATouchThatBeganOnAButtonAnswersWhereverItEnds) {
    struct Case {
        const char* button;
        engine::TouchPhase end;
        // The answers expected from CLOSED; an empty list means the touch must not close the
        // pop-up.
        std::vector<std::string> closed;
    };
    const Case cases[] = {
        {"quit", engine::TouchPhase::Ended, {"quit"}},
        {"resume", engine::TouchPhase::Ended, {"resume"}},
        {"quit", engine::TouchPhase::Cancelled, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* confirmation =
            engine::PopUpManager::addPopUp(std::make_unique<QuitGameConfirmation>(), true, true);
        std::vector<std::string> closed;
        engine::Handle listening = confirmation->addEventListener("CLOSED", [&](engine::Event& e) {
            const std::string* data = e.dataAs<std::string>();
            closed.push_back(data ? *data : "<not a text>");
        });
        engine::Rect button = scene.host.find(c.button)->getBounds(&scene.stage());
        engine::Point on{button.x + button.width / 2, button.y + button.height / 2};
        // Same column as the button but 5 units above the bottom of the stage, well away from
        // where the touch began.
        engine::Point off{on.x, scene.stage().stageHeight() - 5};
        // Touches are fed in native coordinates, while the bounds above are in stage units, so
        // each point is converted first.
        engine::Matrix toNative = scene.stage().stageToNative();
        scene.stage().handleTouch(0, engine::TouchPhase::Began, toNative.apply(on));
        scene.stage().handleTouch(0, engine::TouchPhase::Moved, toNative.apply(off));
        scene.stage().handleTouch(0, c.end, toNative.apply(off));
        EXPECT_EQ(closed, c.closed);
        // The pop-up must still be up exactly when no answer was expected, as after the cancelled
        // touch.
        EXPECT_EQ(engine::PopUpManager::isPopUp(confirmation), c.closed.empty());
        // The cancelled case leaves its pop-up showing. It is cleared here so that a later lookup
        // by name cannot find the old buttons.
        engine::PopUpManager::removeAllPopUps();
        scene.advance(50);
    }
}

TEST_F(ExitConfirmationTest, ItAsksExitPindoWithResumeLeftOfQuitInsideItsPanel) {
    engine::PopUpManager::addPopUp(std::make_unique<QuitGameConfirmation>(), true, true);
    EXPECT_EQ(scene.textOf("quitGameConfirmationTitle"), "exit pindo?");
    engine::Rect panel = scene.host.find("quitGameConfirmationPanel")->getBounds(&scene.stage());
    engine::Rect title = scene.host.find("quitGameConfirmationTitle")->getBounds(&scene.stage());
    engine::Rect resume = scene.host.find("resume")->getBounds(&scene.stage());
    engine::Rect quit = scene.host.find("quit")->getBounds(&scene.stage());
    // The title must end above the higher of the two buttons.
    EXPECT_LE(title.bottom(), std::min(resume.y, quit.y));
    EXPECT_LE(resume.right(), quit.x);
    EXPECT_NEAR(resume.y, quit.y, 0.01f);
    for (const engine::Rect& r : {title, resume, quit}) {
        EXPECT_GE(r.x, panel.x);
        EXPECT_LE(r.right(), panel.right());
        EXPECT_GE(r.y, panel.y);
        EXPECT_LE(r.bottom(), panel.bottom());
    }
    EXPECT_NEAR(panel.x + panel.width / 2, scene.stage().stageWidth() / 2, 1);
    // Centred and 0.8 of the stage wide, each within one unit: on a 360-unit stage, about 288.
    EXPECT_NEAR(panel.width, 0.8f * scene.stage().stageWidth(), 1);
    for (const char* name : {"resume", "quit"}) {
        auto* button = dynamic_cast<engine::Button*>(scene.host.find(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->label(), name);
        engine::Rect text = button->labelField()->getBounds(&scene.stage());
        engine::Rect skin = button->getBounds(&scene.stage());
        EXPECT_GE(text.x, skin.x) << name << " fits its button";
        EXPECT_LE(text.right(), skin.right()) << name << " fits its button";
    }
}

TEST_F(ExitConfirmationTest, BackKeyPausesAndShowsOneConfirmationHoweverOftenItIsPressed) {
    // False means the key was consumed, so the device does not act on it as well.
    EXPECT_FALSE(scene.host.keyBack()) << "the device's own handling is suppressed";
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(confirmationsShown(), 1);
    EXPECT_TRUE(flow.isShowing());
    EXPECT_FALSE(scene.host.keyBack());
    // Asks to quit directly instead of by key; this path must also notice that a confirmation is
    // already up.
    flow.quitApp();
    EXPECT_EQ(confirmationsShown(), 1);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 1);
    // The repeated requests must not pause again, or one resume would no longer balance the
    // pauses.
    EXPECT_EQ(pauses, 1);
}

TEST_F(ExitConfirmationTest, ResumePlaysNextButtonAndResumesTheApp) {
    scene.host.keyBack();
    // Drops whatever has sounded so far, so that only the tap is counted.
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("resume"));
    EXPECT_EQ(played("NextButton"), 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(native().exitRequested());
    scene.advance(50);
    // Read after a short advance, which gives the closed pop-up time to go.
    EXPECT_FALSE(flow.isShowing());
    EXPECT_EQ(confirmationsShown(), 0);

    // The next back key asks again.
    scene.host.keyBack();
    // A second pause proves that the flow was reset by the resume and is ready for another round.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(confirmationsShown(), 1);
}

TEST_F(ExitConfirmationTest, AResumeSentAsACharacterPointerStillResumes) {
    scene.host.keyBack();
    engine::DisplayObject* confirmation = scene.host.find("quitGameConfirmation");
    ASSERT_NE(confirmation, nullptr);
    // Sends the event by hand with the class's own constant, not the std::string a tap delivers.
    // The flow has to understand both forms, or a resume would be mistaken for something else.
    confirmation->dispatchEventWith(QuitGameConfirmation::CLOSED, QuitGameConfirmation::RESUME);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(native().exitRequested());
}

TEST_F(ExitConfirmationTest, QuitPlaysBackButtonAndEndsTheAppWithStatusZero) {
    scene.host.keyBack();
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("quit"));
    EXPECT_EQ(played("BackButton"), 1);
    EXPECT_EQ(resumes, 0);
    // The exit is only requested of the native stage, so the test itself keeps running and can
    // read the status.
    EXPECT_TRUE(native().exitRequested());
    EXPECT_EQ(native().exitStatus(), 0);
}

TEST_F(ExitConfirmationTest, OtherKeysAreLeftToTheDevice) {
    // True means the key was not consumed, the opposite of the back key's result.
    EXPECT_TRUE(native().keyDown(27 + 1000));
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(confirmationsShown(), 0);
}

TEST_F(ExitConfirmationTest, TheModalOverlayKeepsTapsFromWhatLiesUnder) {
    int underneath = 0;
    // Covers the whole stage and is added before the pop-up, so a tap that got past the overlay
    // would be sure to hit it.
    auto* button = scene.stage().addChild(std::make_unique<engine::Button>("under"));
    button->setName("under");
    button->setWidth(scene.stage().stageWidth());
    button->setHeight(scene.stage().stageHeight());
    engine::Handle tapped =
        button->addEventListener("triggered", [&](engine::Event&) { ++underneath; });
    scene.host.keyBack();
    // A point near the corner, outside the centred panel, so it meets the overlay and not an
    // answer.
    scene.host.tap(engine::Point{5, 5});
    EXPECT_EQ(underneath, 0);
    // Tapping beside the panel does not dismiss it either.
    EXPECT_EQ(confirmationsShown(), 1);
}

}  // namespace
