/*
 * Shows AlertViews in a game scene and checks their buttons, their removal and their layout. Each
 * test hands its alert to the pop-up layer, which owns it from then on, and keeps only a raw
 * pointer. Parts are then found by name and tapped, or measured in stage coordinates so that they
 * can be compared with each other. Two cases are kept apart throughout: buttons supplied by the
 * caller, and the alert's own yes button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameScene.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"

namespace {

// Builds two icon buttons, each sized to 0.15 of the stage width, and also hands out raw pointers
// to them. Moving the vector into an alert moves only the owning pointers, so yes and no stay
// valid for as long as the buttons themselves live.
std::vector<std::unique_ptr<engine::Button>> yesAndNo(engine::Button** yes, engine::Button** no,
                                                      float stageWidth) {
    std::vector<std::unique_ptr<engine::Button>> buttons;
    buttons.push_back(ViewHelper::getIconButton("yes.png", stageWidth, 0.15));
    buttons.push_back(ViewHelper::getIconButton("no.png", stageWidth, 0.15));
    *yes = buttons[0].get();
    *no = buttons[1].get();
    return buttons;
}

// Allows half a unit of overhang on each side, so that rounding in the layout does not fail a
// test.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

class AlertViewTest : public ::testing::Test {
protected:
    // Ownership passes to the pop-up layer; the returned pointer is good only until the alert is
    // destroyed.
    AlertView* show(std::unique_ptr<AlertView> alert) {
        return engine::PopUpManager::addPopUp(std::move(alert), true, true);
    }
    // A missing part is recorded as a failure and measured as an empty rectangle, so the test goes
    // on instead of reading through null.
    engine::Rect boundsOf(const std::string& name) {
        engine::DisplayObject* object = scene.host.find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->getBounds(&scene.stage()) : engine::Rect{};
    }

    GameScene scene;
};

TEST_F(AlertViewTest, GivenButtonsReplaceTheYesButtonAndLeaveRemovalToTheCaller) {
    engine::Button *yes = nullptr, *no = nullptr;
    int noTaps = 0;
    AlertView* alert =
        show(std::make_unique<AlertView>("Are you sure you want to end the game?", 0xFFFFFF, "", "",
                                         yesAndNo(&yes, &no, scene.stage().stageWidth()), 0.2f));
    engine::Handle tapped = no->addEventListener("triggered", [&](engine::Event&) { ++noTaps; });
    EXPECT_EQ(scene.countNamed("yes.png"), 1) << "only the caller's own yes";
    EXPECT_EQ(scene.countNamed(AlertView::YES_NAME), 0) << "no default yes beside it";
    EXPECT_TRUE(alert->contains(yes));

    ASSERT_TRUE(scene.tap("no.png"));
    // Both buttons are tapped and time moves on, yet the alert must still be up: with buttons from
    // outside, closing it is the caller's task.
    ASSERT_TRUE(scene.tap("yes.png"));
    scene.advance(100);
    EXPECT_EQ(noTaps, 1);
    EXPECT_TRUE(engine::PopUpManager::isPopUp(alert));
}

TEST_F(AlertViewTest, WithoutButtonsItsYesButtonTakesItOffThePopUpLayer) {
    AlertView* alert = show(std::make_unique<AlertView>("not enough coins", 0x3366CC));
    // Taken before the tap, because afterwards the alert may be gone and its pointer must not be
    // followed.
    engine::LifeToken alive = alert->lifeToken();
    EXPECT_EQ(scene.countNamed("yes"), 1) << "named like every alert's tick";
    ASSERT_TRUE(scene.tap("yes"));
    EXPECT_FALSE(engine::PopUpManager::isPopUp(alert));
    scene.advance(100);
    // Removal is visible right after the tap; destruction is checked only once time has moved on.
    EXPECT_TRUE(alive.expired());
}

TEST_F(AlertViewTest, PanelIsFittedAroundTitlePictureMessageAndButtonsInThatOrder) {
    engine::Button *yes = nullptr, *no = nullptr;
    const float stageWidth = scene.stage().stageWidth();
    show(std::make_unique<AlertView>(
        "achieve 2,000 points to unlock this level and many more levels after it", 0x3366CC,
        "lock.png", "locked", yesAndNo(&yes, &no, stageWidth)));
    engine::Rect panel = boundsOf("alertPanel");
    engine::Rect title = boundsOf("alertTitle");
    engine::Rect icon = boundsOf("alertIcon");
    engine::Rect message = boundsOf("alertMessage");
    engine::Rect buttons = boundsOf("alertButtons");

    // The panel may take at most 0.8 of the stage width, which is what forces the long message to
    // wrap.
    EXPECT_LE(panel.width, 0.8f * stageWidth + 0.5f);
    EXPECT_NEAR(panel.x + panel.width / 2, stageWidth / 2, 1) << "centred by the pop-up layer";
    EXPECT_NEAR(panel.y + panel.height / 2, scene.stage().stageHeight() / 2, 1);
    for (const engine::Rect& part : {title, icon, message, buttons}) {
        EXPECT_TRUE(inside(part, panel));
    }
    // Each part must end above the start of the next, which fixes the order from top to bottom
    // without fixing the gaps.
    EXPECT_LE(title.bottom(), icon.y);
    EXPECT_LE(icon.bottom(), message.y);
    EXPECT_LE(message.bottom(), buttons.y);
    EXPECT_GT(message.height, 1.5f * title.height) << "the long message wraps";
    // The picture aims at a tenth of the stage width, within 15 percent of that: on a 360-unit
    // stage, 36 give or take 5.4.
    EXPECT_NEAR(icon.width, 0.1f * stageWidth, 0.1f * stageWidth * 0.15f);
    EXPECT_LE(yes->getBounds(&scene.stage()).right(), no->getBounds(&scene.stage()).x)
        << "buttons side by side";
    EXPECT_NEAR(buttons.x + buttons.width / 2, panel.x + panel.width / 2, 1);
}

// The panel follows its content: a two-letter message must not stretch it to the width the long
// one gets.
TEST_F(AlertViewTest, AShortMessageGetsANarrowPanel) {
    show(std::make_unique<AlertView>("ok", 0x3366CC));
    engine::Rect panel = boundsOf("alertPanel");
    engine::Rect yes = boundsOf("yes");
    EXPECT_LT(panel.width, 0.5f * scene.stage().stageWidth());
    EXPECT_TRUE(inside(yes, panel));
}

TEST_F(AlertViewTest, AGivenIconScaleIsUsedAsIs) {
    show(std::make_unique<AlertView>("message", 0x3366CC, "coin.png", "",
                                     std::vector<std::unique_ptr<engine::Button>>{}, 1, 0.5f));
    // The last argument becomes the picture's scale directly, with no fitting to the stage width.
    EXPECT_FLOAT_EQ(scene.host.find("alertIcon")->scaleX(), 0.5f);
}

}  // namespace
