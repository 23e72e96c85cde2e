/*
 * Drives a 100 by 50 button with simulated touches and checks its pressed look, its enabled state
 * and how often it triggers. The fixture puts the button on the stage and registers a counter for
 * its triggered event; a test then sends touches by stage position and reads the counter through a
 * pointer. Later cases build buttons of their own to check measuring, icon placement and theme
 * styling. Fonts and the theme are shared by the whole process, so the destructor clears both
 * after each test.
 */
#include "TestFonts.h"
#include "UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiEvents.h"

using engine::Button;
using engine::Quad;

namespace {

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        auto made = std::make_unique<Button>();
        made->setName("button");
        made->setUpSkin(std::make_unique<Quad>(1, 1, 0x00FF00));
        made->setDownSkin(std::make_unique<Quad>(1, 1, 0xFF0000));
        // The button covers x 50 to 150 and y 50 to 100, so (75, 75) and (140, 90) lie on it while
        // (45, 45) and (200, 200) miss it.
        made->setWidth(100);
        made->setHeight(50);
        made->setPosition(50, 50);
        // The stage owns the button from here on, so this raw pointer is good only while the
        // button lives.
        button = stage().addChild(std::move(made));
        triggered = &count(*button, engine::kEventTriggered);
    }
    ~ButtonTest() override {
        engine::FontRegistry::clear();
        engine::Theme::uninstall();
    }

    // Which look shows: the down skin only while pressed.
    bool showsDown() {
        button->validate();
        return button->downSkin()->visible() && !button->upSkin()->visible();
    }

    Button* button;
    int* triggered;
};

TEST_F(ButtonTest, ATouchThatMovesOffAndBackShowsEachLookAndTriggersOnRelease) {
    begin(75, 75);
    EXPECT_TRUE(button->isDown());
    EXPECT_TRUE(showsDown());
    move(200, 200);
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(showsDown());
    // The same touch returns to the button and presses it again without a new begin; the trigger
    // still waits for the release.
    move(140, 90);
    EXPECT_TRUE(showsDown());
    EXPECT_EQ(*triggered, 0);
    end(140, 90);
    EXPECT_EQ(*triggered, 1);
    EXPECT_FALSE(showsDown());
}

TEST_F(ButtonTest, ATouchThatEndsOffTheButtonOrBeganElsewhereDoesNotTrigger) {
    begin(75, 75);
    move(200, 200);
    end(200, 200);
    // This touch begins off the button and slides onto it, so its release there must not count.
    begin(10, 10);
    move(75, 75);
    end(75, 75);
    EXPECT_EQ(*triggered, 0);
    EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonTest, ACancelledTouchNeverTriggers) {
    begin(75, 75);
    stage().cancelAllTouches();
    EXPECT_FALSE(showsDown());
    end(75, 75);
    EXPECT_EQ(*triggered, 0);
    // The button takes the next touch as usual.
    tap(75, 75);
    EXPECT_EQ(*triggered, 1);
}

TEST_F(ButtonTest, TheTouchMarginEnlargesTheAreaThatTakesAndEndsTouches) {
    // (45, 45) is 5 units outside the top left corner. A margin of 10 widens the touch area to
    // 40..160 by 40..110, which takes it in, and x = 158 as well.
    tap(45, 45);
    EXPECT_EQ(*triggered, 0);
    button->setTouchMargin(10);
    tap(45, 45);
    EXPECT_EQ(*triggered, 1);
    begin(75, 75);
    move(158, 75);  // within the margin: still down
    EXPECT_TRUE(button->isDown());
    end(158, 75);
    EXPECT_EQ(*triggered, 2);
    // The visible size is unchanged.
    EXPECT_FLOAT_EQ(button->width(), 100);
}

TEST_F(ButtonTest, ASecondFingerNeitherPressesNorTriggers) {
    begin(75, 75);
    // Finger 2 goes down and up while the first finger still holds the button; only the first
    // one's release may trigger.
    touch(engine::TouchPhase::Began, 80, 80, 2);
    touch(engine::TouchPhase::Ended, 80, 80, 2);
    EXPECT_EQ(*triggered, 0);
    EXPECT_TRUE(button->isDown());
    end(75, 75);
    EXPECT_EQ(*triggered, 1);
}

TEST_F(ButtonTest, AButtonTakenOffTheStageWhileHeldIsNotTriggeredByTheRelease) {
    begin(75, 75);
    // Holding the returned pointer keeps the button alive, so the test is about removal from the
    // stage and not about destruction.
    std::unique_ptr<engine::DisplayObject> kept = stage().removeChild(button);
    end(75, 75);
    EXPECT_EQ(*triggered, 0);
}

TEST_F(ButtonTest, AButtonDestroyedByItsOwnTriggeredListenerIsSafe) {
    // A local count, because the fixture's own listener is dropped before the tap.
    int after = 0;
    engine::Handle destroy = button->addEventListener(engine::kEventTriggered, [&](engine::Event&) {
        // reset() destroys the button while it is still dispatching this event; the count after it
        // shows that the listener ran to its end.
        stage().removeChild(button).reset();
        ++after;
    });
    // Listeners must not outlive the button they were added to.
    handles.clear();
    tap(75, 75);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ButtonTest, ADisabledButtonTakesNoTouches) {
    button->setEnabled(false);
    tap(75, 75);
    EXPECT_EQ(*triggered, 0);
    // The hit test itself must pass over a disabled button.
    EXPECT_NE(stage().hitTest({75, 75}), button);
    button->setEnabled(true);
    tap(75, 75);
    EXPECT_EQ(*triggered, 1);
}

TEST_F(ButtonTest, MeasuresToItsIconLabelAndPaddingAndStretchesItsSkin) {
    engine::FontRegistry::add(makeGridFont("grid"));
    auto made = std::make_unique<Button>("abc");
    engine::TextFormat format;
    format.font = "grid";
    made->setTextFormat(format);
    made->setFlatSkin(0x0000FF, 0.5f);
    made->setIcon(std::make_unique<Quad>(20, 20));
    made->setGap(5);
    made->setPadding(4);
    Button* b = stage().addChild(std::move(made));
    // Icon 20, gap 5, label 30 wide and 12 high; padding 4 all round.
    EXPECT_FLOAT_EQ(b->width(), 63);
    // The icon is taller than the label, so the height is 4 + 20 + 4 = 28. The label starts at 4 +
    // 20 + 5 = 29 and is centred down the button at (28 - 12) / 2 = 8.
    EXPECT_FLOAT_EQ(b->height(), 28);
    EXPECT_FLOAT_EQ(b->upSkin()->width(), 63);
    EXPECT_FLOAT_EQ(b->upSkin()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(b->icon()->x(), 4);
    EXPECT_FLOAT_EQ(b->labelField()->x(), 29);
    EXPECT_FLOAT_EQ(b->labelField()->y(), 8);
    b->setIconPosition(Button::IconPosition::Right);
    b->setWidth(100);
    b->validate();
    // Content centred in the wider button: label first, then the icon.
    EXPECT_FLOAT_EQ(b->labelField()->x(), 22.5f);
    // The content is 30 + 5 + 20 = 55 wide, so it starts at (100 - 55) / 2 = 22.5 and the icon
    // follows at 22.5 + 30 + 5 = 57.5.
    EXPECT_FLOAT_EQ(b->icon()->x(), 57.5f);
    EXPECT_FLOAT_EQ(b->upSkin()->width(), 100);
}

TEST_F(ButtonTest, TakesTheThemesLookUnlessItsStyleProviderIsCleared) {
    engine::Theme::install(engine::Theme::stock("grid", 10));
    auto themed = std::make_unique<Button>("ok");
    auto plain = std::make_unique<Button>("ok");
    // Without its style provider the button gets no up skin, even though a theme is installed.
    plain->clearStyleProvider();
    Button* a = stage().addChild(std::move(themed));
    Button* b = stage().addChild(std::move(plain));
    a->validate();
    b->validate();
    ASSERT_NE(a->upSkin(), nullptr);
    EXPECT_EQ(static_cast<Quad*>(a->upSkin())->color(), 0xE0E0E0u);
    EXPECT_EQ(a->labelField()->format().font, "grid");
    EXPECT_EQ(b->upSkin(), nullptr);
    EXPECT_EQ(b->labelField()->format().font, "");
}

}  // namespace
