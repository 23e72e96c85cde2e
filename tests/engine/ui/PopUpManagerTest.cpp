/*
 * Checks on a 320 by 480 stage that pop-ups shield what lies below, centre, stack and can return
 * after removal. The fixture puts a full-stage button underneath and keeps a dialog ready off the
 * stage; each has a tap counter, so the count that grows tells who got a touch. A test moves the
 * dialog into addPopUp() and works with the returned pointer from then on. The default overlay
 * factory is shared by all callers, so the destructor resets it.
 */
#include "UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpLayer.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"

using engine::Button;
using engine::PopUpManager;
using engine::Quad;

namespace {

std::unique_ptr<Button> makeButton(float x, float y, float w, float h) {
    auto button = std::make_unique<Button>();
    button->setFlatSkin(0xFFFFFF);
    button->setWidth(w);
    button->setHeight(h);
    button->setPosition(x, y);
    return button;
}

// A full-stage button under everything, and a 100 by 60 dialog with an "ok" button filling it.
class PopUpManagerTest : public UiFixture {
protected:
    PopUpManagerTest() {
        under = stage().addChild(makeButton(0, 0, 320, 480));
        underTaps = &count(*under, engine::kEventTriggered);
        auto made = std::make_unique<engine::Sprite>();
        // The dialog's bounds come from this button, so resizing the button changes where centring
        // puts the dialog.
        ok = made->addChild(makeButton(0, 0, 100, 60));
        okTaps = &count(*ok, engine::kEventTriggered);
        dialog = std::move(made);
    }
    ~PopUpManagerTest() override { PopUpManager::setOverlayFactory(nullptr); }

    Button* under;
    Button* ok;
    int* underTaps;
    int* okTaps;
    std::unique_ptr<engine::Sprite> dialog;
};

TEST_F(PopUpManagerTest, AModalPopUpKeepsEveryTouchFromWhatLiesUnderIt) {
    engine::Sprite* shown = PopUpManager::addPopUp(std::move(dialog));
    EXPECT_TRUE(PopUpManager::isPopUp(shown));
    // Centred: the dialog spans 110..210 by 210..270.
    EXPECT_FLOAT_EQ(shown->x(), 110);
    // From (320 - 100) / 2 = 110 and (480 - 60) / 2 = 210.
    EXPECT_FLOAT_EQ(shown->y(), 210);
    tap(20, 20);
    tap(300, 460);
    // This touch begins on the overlay and ends over the ok button. It must not count for either
    // button; the okTaps check after the next tap would read 2 if it did.
    begin(20, 20);
    move(150, 240);
    end(150, 240);
    EXPECT_EQ(*underTaps, 0);
    tap(150, 240);
    EXPECT_EQ(*okTaps, 1);

    // Removal hands the same object back to the caller, who then owns it.
    std::unique_ptr<engine::DisplayObject> back = PopUpManager::removePopUp(shown);
    EXPECT_EQ(back.get(), shown);
    EXPECT_FALSE(PopUpManager::isPopUp(shown));
    EXPECT_EQ(PopUpManager::layer()->numChildren(), 0) << "the overlay goes with its pop-up";
    tap(20, 20);
    EXPECT_EQ(*underTaps, 1);
}

TEST_F(PopUpManagerTest, APopUpThatIsNotModalLetsTouchesBesideItThrough) {
    // The first flag turns modality off and the second centring, so the dialog stays at the origin
    // and covers 0..100 by 0..60.
    PopUpManager::addPopUp(std::move(dialog), false, false);
    tap(200, 200);
    EXPECT_EQ(*underTaps, 1);
    tap(50, 30);
    EXPECT_EQ(*okTaps, 1);
    EXPECT_EQ(*underTaps, 1);
}

TEST_F(PopUpManagerTest, OverlaysComeFromTheDefaultFactoryOrThePopUpsOwn) {
    PopUpManager::setOverlayFactory([] {
        auto quad = std::make_unique<Quad>(1, 1, 0x000000);
        quad->setAlpha(0.5f);
        return quad;
    });
    auto* first = PopUpManager::addPopUp(std::move(dialog));
    auto* overlay = dynamic_cast<Quad*>(PopUpManager::layer()->find(first)->overlay);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->color(), 0x000000u);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.5f);
    // The factory made a 1 by 1 quad, which has been stretched to cover the stage.
    EXPECT_FLOAT_EQ(overlay->width(), 320);
    EXPECT_FLOAT_EQ(overlay->height(), 480);

    auto second = std::make_unique<Quad>(10, 10);
    auto* custom = PopUpManager::addPopUp(std::move(second), true, true,
                                          [] { return std::make_unique<Quad>(1, 1, 0x3366CC); });
    auto* own = dynamic_cast<Quad*>(PopUpManager::layer()->find(custom)->overlay);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->color(), 0x3366CCu);
    EXPECT_FALSE(PopUpManager::isTopLevelPopUp(first));
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(custom));
    // The upper overlay also keeps touches from the first pop-up.
    tap(150, 240);
    EXPECT_EQ(*okTaps, 0);
    disposeLater(PopUpManager::removePopUp(custom));
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(first));
    tap(150, 240);
    EXPECT_EQ(*okTaps, 1);
}

TEST_F(PopUpManagerTest, TheLayerIsRaisedAboveLaterChildrenOfTheStage) {
    PopUpManager::addPopUp(std::move(dialog), false, false);
    // This button lies over the pop-up layer until the next addPopUp() raises the layer again;
    // otherwise it would take the tap at (50, 30).
    stage().addChild(makeButton(0, 0, 320, 480));
    PopUpManager::addPopUp(std::make_unique<Quad>(5, 5), false, false);
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), PopUpManager::layer());
    EXPECT_EQ(PopUpManager::popUpCount(), 2);
    tap(50, 30);
    EXPECT_EQ(*okTaps, 1);
    PopUpManager::removeAllPopUps();
    EXPECT_EQ(PopUpManager::popUpCount(), 0);
}

TEST_F(PopUpManagerTest, CentringFollowsThePopUpsBoundsAndARemovedPopUpCanReturn) {
    auto* shown = PopUpManager::addPopUp(std::move(dialog), true, false);
    EXPECT_FLOAT_EQ(shown->x(), 0);
    ok->setWidth(200);
    PopUpManager::centerPopUp(shown);
    // The dialog is now 200 wide, so it is centred at (320 - 200) / 2 = 60.
    EXPECT_FLOAT_EQ(shown->x(), 60);
    auto kept = PopUpManager::removePopUp(shown);
    // With the default flags the dialog comes back modal and centred, spanning 60..260 by
    // 210..270, so the tap at (160, 240) lands on its button.
    auto* again = PopUpManager::addPopUp(std::move(kept));
    EXPECT_EQ(again, shown);
    tap(160, 240);
    EXPECT_EQ(*okTaps, 1);
}

}  // namespace
