// Draws every control and dialog on the headless stage and writes the pictures under the build
// folder (screenshots/controls/) for a person to review; checks each is drawn and readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameScene.h"
#include "ShotColours.h"
#include "controls/CoinsDisplay.h"
#include "controls/Keypad.h"
#include "controls/ProgressBar.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "models/UserDataModel.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"
#include "views/ExitConfirmationFlow.h"
#include "views/NotificationView.h"

namespace {

// Creates the folders on the way and does nothing when they exist, so any test can run first or
// alone. The same name gives the same path, so a new run writes over the old picture.
std::filesystem::path shotPath(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "controls";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

// Every test builds its control over a plain background, checks a text or colour on the live
// objects, and then calls shoot. The order matters: the picture shows the stage at the moment of
// the call.
class ControlsScreenshotTest : public ::testing::Test {
protected:
    // The background goes on first and so lies beneath everything a test adds. It fills the stage
    // with one colour, which adds just that colour to the count in shoot.
    void SetUp() override {
        auto background = std::make_unique<engine::Quad>(scene.stage().stageWidth(),
                                                         scene.stage().stageHeight(), kGameColour);
        background->setName("background");
        scene.stage().addChild(std::move(background));
    }

    // `minColours`: what the picture must at least hold besides the background.
    void shoot(const std::string& name, int minColours = 8) {
        std::filesystem::path file = shotPath(name);
        ASSERT_TRUE(scene.host.shot(file.string())) << file;
        EXPECT_GT(ShotColours(file.string()).distinct(), minColours) << file << " looks blank";
    }

    static constexpr std::uint32_t kGameColour = 0x3FA9F5;
    GameScene scene;
};

TEST_F(ControlsScreenshotTest, Keypad) {
    auto* pad = scene.stage().addChild(std::make_unique<Keypad>());
    // The pad's height is known once it is on the stage, so it is moved to the bottom edge after
    // being added.
    pad->setY(scene.stage().stageHeight() - pad->height());
    ASSERT_TRUE(scene.tap("key_4"));
    ASSERT_TRUE(scene.tap("key_2"));
    pad->setButtonColorByTextValue("Del", 0xFF9900);
    EXPECT_EQ(scene.textOf("keypadDisplay"), "42");
    // Half a unit is allowed for rounding where the pad meets the lower edge.
    EXPECT_LE(pad->getBounds(&scene.stage()).bottom(), scene.stage().stageHeight() + 0.5f);
    shoot("keypad");
}

TEST_F(ControlsScreenshotTest, ProgressBarGreenAmberRed) {
    auto* bar = scene.stage().addChild(std::make_unique<ProgressBar>());
    const float width = scene.stage().stageWidth();
    // The bar is sized and placed in fractions of the stage: 80% of the width with a margin of 10%
    // on either side.
    bar->initialise(static_cast<int>(width * 0.8f), static_cast<int>(width * 0.06f), 4);
    bar->setPosition(width * 0.1f, scene.stage().stageHeight() * 0.45f);
    bar->start(5);
    const struct {
        double atMs;
        std::uint32_t colour;
        const char* name;
    } moments[] = {{1000, 0x00CC33, "progressbar_green"},
                   {2500, 0xFF9900, "progressbar_amber"},
                   {4200, 0xFF0000, "progressbar_red"}};
    // The moments are counted from the start of the bar, but advance takes a duration, so the
    // difference is passed: 1,000, then 1,500, then 1,700 ms. Keep the rows in rising order of
    // time.
    double now = 0;
    for (const auto& m : moments) {
        scene.advance(m.atMs - now);
        now = m.atMs;
        EXPECT_EQ(bar->barColor(), m.colour) << m.name;
        // The box, its frame and the bar.
        shoot(m.name, 2);
    }
}

TEST_F(ControlsScreenshotTest, AlertWithIconAndTwoButtons) {
    const float width = scene.stage().stageWidth();
    std::vector<std::unique_ptr<engine::Button>> buttons;
    // The vector is moved into the alert below, which then holds the buttons; it must not be used
    // here afterwards.
    buttons.push_back(ViewHelper::getIconButton("yes.png", width, 0.15));
    buttons.push_back(ViewHelper::getIconButton("no.png", width, 0.15));
    engine::PopUpManager::addPopUp(
        std::make_unique<AlertView>("achieve 2,000 points to unlock", 0x9B59B6, "lock.png",
                                    "level 3", std::move(buttons)),
        true, true);
    EXPECT_EQ(scene.textOf("alertMessage"), "achieve 2,000 points to unlock");
    shoot("alert");
}

TEST_F(ControlsScreenshotTest, NotificationBanner) {
    scene.stage().addChild(
        std::make_unique<NotificationView>("Level 2 unlocked", "200 coins", "coin.png", 0x9B59B6));
    // The banner gets a second of stage time before its text is read and the picture taken.
    scene.advance(1000);
    EXPECT_EQ(scene.textOf("notificationMessage"), "Level 2 unlocked");
    shoot("banner");
}

TEST_F(ControlsScreenshotTest, ExitConfirmation) {
    // The flow is a local object that must outlive the picture. Its two callbacks do nothing,
    // since neither answer is given here.
    ExitConfirmationFlow flow(
        scene.host.app().nativeStage(), [] {}, [] {});
    // The back key is what brings up the dialog; building the flow alone shows nothing to
    // photograph.
    scene.host.keyBack();
    EXPECT_EQ(scene.textOf("quitGameConfirmationTitle"), "exit pindo?");
    shoot("exit_confirmation");
}

TEST_F(ControlsScreenshotTest, CoinCountersPlainAndAnimated) {
    const float width = scene.stage().stageWidth(), height = scene.stage().stageHeight();
    // Adds the difference to the present balance: a new player with 1,500 coins gets 10,500 more.
    UserDataModel::getInstance().addCoins(12000 - UserDataModel::getInstance().getCoins());
    auto* still = scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, false, false));
    still->setPosition(width * 0.05f, height * 0.05f);
    still->display();
    auto* animated =
        scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, true, true, 0));
    animated->setPosition(width * 0.05f, height * 0.85f);
    animated->display();
    // The counter starts from 0 and rises by a tenth, 1,200, every 100 ms, so four ticks have
    // passed and the picture catches it at 4,800. The plain counter already shows the full
    // balance. A further second is enough for the remaining six ticks.
    scene.advance(450);
    EXPECT_EQ(still->text(), "12,000");
    shoot("coins_counting");
    scene.advance(1000);
    EXPECT_EQ(animated->text(), "12,000");
    shoot("coins_done");
}

}  // namespace
