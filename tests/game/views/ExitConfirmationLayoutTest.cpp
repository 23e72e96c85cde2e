// The exit confirmation in the started game, on screens of several densities and in a desktop
// window turned from portrait to landscape and back: it stays inside the stage, every label
// inside its button, every button large enough for a finger, and it still answers.
#include <gtest/gtest.h>

#include <string>

#include "StartedGame.h"
#include "engine/app/NativeStage.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"

namespace {

struct Window {
    int width, height;
};

// The hundredth of a unit absorbs float error from converting bounds to stage coordinates.
void expectInside(const engine::Rect& inner, const engine::Rect& outer, const std::string& what) {
    EXPECT_GE(inner.x, outer.x - 0.01f) << what;
    EXPECT_GE(inner.y, outer.y - 0.01f) << what;
    EXPECT_LE(inner.right(), outer.right() + 0.01f) << what;
    EXPECT_LE(inner.bottom(), outer.bottom() + 0.01f) << what;
}

// Checks from the outside in: panel within stage, title and buttons within panel, label within
// button. The confirmation must be showing, since the panel and title are used without a null
// check.
void expectLaidOutWithin(StartedGame& started) {
    engine::Stage& stage = started.host.stage();
    engine::Rect whole{0, 0, stage.stageWidth(), stage.stageHeight()};
    engine::Rect panel = started.host.find("quitGameConfirmationPanel")->getBounds(&stage);
    expectInside(panel, whole, "the panel");
    expectInside(started.host.find("quitGameConfirmationTitle")->getBounds(&stage), panel,
                 "the title");
    for (const char* name : {"resume", "quit"}) {
        auto* button = dynamic_cast<engine::Button*>(started.host.find(name));
        // A failed assertion returns from this helper only; the calling test carries on with its
        // next window.
        ASSERT_NE(button, nullptr) << name;
        engine::Rect skin = button->getBounds(&stage);
        expectInside(skin, panel, name);
        expectInside(button->labelField()->getBounds(&stage), skin, std::string(name) + "'s label");
        // 48 units a side is the smallest size accepted for a finger, whatever the window.
        EXPECT_GE(skin.width, 48 - 0.01f) << name;
        EXPECT_GE(skin.height, 48 - 0.01f) << name;
    }
}

// The parameter is the screen density the game is started with.
class ExitConfirmationLayoutTest : public testing::TestWithParam<double> {};

TEST_P(ExitConfirmationLayoutTest, StaysInsideTheStageWhenTheWindowTurnsAndStillAnswers) {
    StartedGame started(GetParam(), 518, 921);
    // Gives the game time to finish starting before the back key is pressed.
    started.host.advance(1500);
    ASSERT_TRUE(started.game->started());
    started.host.keyBack();
    started.host.advance(100);
    engine::NativeStage& native = started.host.app().nativeStage();
    // The first size comes round again after the wide one, so a layout that fails to recover from
    // landscape is caught. The last window is the smallest in height.
    for (Window window :
         {Window{518, 921}, Window{1200, 400}, Window{518, 921}, Window{400, 300}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        native.resize(window.width, window.height);
        started.host.advance(50);
        // The stage is half as wide as the window at each tested density, so 1200 gives 600 and
        // 400 gives 200.
        ASSERT_FLOAT_EQ(started.host.stage().stageWidth(), window.width / 2.0f);
        expectLaidOutWithin(started);
    }
    // One more turn, straight before the tap, so the touch has to hit the button at its new place.
    native.resize(1200, 400);
    EXPECT_TRUE(started.host.tap("resume"));
    started.host.advance(50);
    EXPECT_EQ(engine::PopUpManager::popUpCount(), 0) << "resume answered after the turn";
}

INSTANTIATE_TEST_SUITE_P(Densities, ExitConfirmationLayoutTest, testing::Values(160, 320, 480),
                         [](const auto& info) {
                             // The cast drops the decimals: a test name may not contain the point
                             // that a printed double would bring.
                             return std::to_string(static_cast<int>(info.param)) + "dpi";
                         });

}  // namespace
