/*
 * Presses the keys of an on-screen number pad, by taps and by keyboard, and checks what it
 * displays and what it sends. Each press runs from the key through the pad's text to a
 * "keypat_change" event carrying the whole text, which the fixture collects in `sent`; a click
 * sound goes with it. The text holds at most six characters, yet a press that changes nothing is
 * still sent. Labels, colours and the display can be changed from outside without sending
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "controls/Keypad.h"
#include "engine/app/NativeStage.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"

namespace {

class KeypadTest : public ::testing::Test {
protected:
    // The stage takes ownership and `keypad` merely points at the pad. The pad is built by the
    // caller, so a test can set labels or hide the display before it reaches the stage. Sounds
    // made so far are dropped, so clicks() starts from zero.
    Keypad* addPad(std::unique_ptr<Keypad> pad) {
        keypad = scene.stage().addChild(std::move(pad));
        // The event name is matched as text, so this spelling has to agree with the one the pad
        // sends.
        changes = keypad->addEventListener("keypat_change", [this](engine::Event& e) {
            const std::string* text = e.dataAs<std::string>();
            // A payload that is no string is recorded as a marker, which makes the comparison fail
            // visibly instead of dereferencing null.
            sent.push_back(text ? *text : "<not a text>");
        });
        scene.takeSounds();
        return keypad;
    }

    void press(const std::string& keyName) { ASSERT_TRUE(scene.tap(keyName)) << keyName; }
    // Goes in as a key press at the native stage, so it passes through no touch handling; whether
    // the pad could be tapped is for the pad to find out.
    void type(int keyCode) { scene.host.app().nativeStage().keyDown(keyCode); }

    // Reading the sounds also empties them, so each call counts the clicks since the one before.
    int clicks() {
        std::vector<std::string> ids = scene.takeSounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), "Click"));
    }

    GameScene scene;
    Keypad* keypad = nullptr;
    // Owns the pad while a test has it off the stage; otherwise empty.
    std::unique_ptr<engine::DisplayObject> held;
    std::vector<std::string> sent;
    // Declared last and therefore destroyed first, while the scene and the `sent` list that the
    // listener writes to still exist.
    engine::Handle changes;
};

// The seventh digit is dropped from the text, but its press still clicks and sends "123456" a
// second time.
TEST_F(KeypadTest, SevenDigitsShowOnlyTheFirstSixAndEveryPressIsSent) {
    addPad(std::make_unique<Keypad>());
    for (const char* key : {"key_1", "key_2", "key_3", "key_4", "key_5", "key_6", "key_7"}) {
        press(key);
    }
    EXPECT_EQ(keypad->text(), "123456");
    EXPECT_EQ(scene.textOf("keypadDisplay"), "123456");
    EXPECT_EQ(sent,
              (std::vector<std::string>{"1", "12", "123", "1234", "12345", "123456", "123456"}));
    EXPECT_EQ(clicks(), 7);
}

TEST_F(KeypadTest, DelOnAnEmptyDisplayStillSendsTheEmptyText) {
    addPad(std::make_unique<Keypad>());
    press("key_Del");
    EXPECT_EQ(keypad->text(), "");
    EXPECT_EQ(sent, std::vector<std::string>{""});
    EXPECT_EQ(clicks(), 1);

    press("key_9");
    press("key_.");
    press("key_0");
    // The text was "9.0"; Del removes one character and leaves the point at the end in place.
    press("key_Del");
    EXPECT_EQ(keypad->text(), "9.");
    EXPECT_EQ(sent.back(), "9.");
}

TEST_F(KeypadTest, TwelveKeysReadAsAPhonePadFromTheTopLeft) {
    addPad(std::make_unique<Keypad>());
    EXPECT_EQ(keypad->labels(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8",
                                                          "9", ".", "0", "Del"}));
    const engine::Stage& stage = scene.stage();
    // The pad has three columns across the stage, and a row is an eighth of the stage's height.
    float cellWidth = stage.stageWidth() / 3, cellHeight = stage.stageHeight() / 8;
    for (int i = 0; i < 12; ++i) {
        engine::Rect key = keypad->key(i)->getBounds(&scene.stage());
        SCOPED_TRACE("key " + keypad->labels()[i]);
        EXPECT_EQ(keypad->key(i)->label(), keypad->labels()[i]);
        // Keys run row by row, so the column is i % 3. Key 4, labelled "5", is in column 1 and has
        // its middle at 1.5 cell widths.
        EXPECT_NEAR(key.x + key.width / 2, (i % 3 + 0.5f) * cellWidth, 0.5f);
        EXPECT_GT(key.width, 0.9f * cellWidth);
        EXPECT_LE(key.width, cellWidth);
        EXPECT_GT(key.height, 0.9f * cellHeight);
        EXPECT_LE(key.height, cellHeight);
        // From the second row on, key i - 3 is the one directly above; their tops must be one cell
        // height apart.
        if (i >= 3) {
            engine::Rect above = keypad->key(i - 3)->getBounds(&scene.stage());
            EXPECT_GE(key.y, above.bottom()) << "rows do not overlap";
            EXPECT_NEAR(key.y - above.y, cellHeight, 0.5f);
        }
    }
    engine::Rect display = scene.host.find("keypadDisplayBacking")->getBounds(&scene.stage());
    EXPECT_FLOAT_EQ(display.width, stage.stageWidth());
    // The display strip ends where the first row of keys begins, or above it.
    EXPECT_LE(display.bottom(), keypad->key(0)->getBounds(&scene.stage()).y);
    engine::Rect pad = keypad->getBounds(&scene.stage());
    EXPECT_LE(pad.right(), stage.stageWidth() + 0.5f);
}

TEST_F(KeypadTest, AThreeKeyPadStartsWithTheLastThreeLabelsUntilRelabelled) {
    // Three keys in one row take their first labels from the end of the full set of twelve, so the
    // names of the keys are key_., key_0 and key_Del.
    addPad(std::make_unique<Keypad>(3, 1, 3));
    EXPECT_EQ(keypad->labels(), (std::vector<std::string>{".", "0", "Del"}));
    EXPECT_EQ(keypad->key(2)->label(), "Del");
    keypad->hideLabel();
    EXPECT_EQ(scene.host.find("keypadDisplay"), nullptr);

    keypad->setLabels({"12", "7", "9"});
    EXPECT_EQ(keypad->key(0)->label(), "12");
    EXPECT_EQ(keypad->key(2)->label(), "9");
    // The key keeps its name; its new label is what it types.
    press("key_Del");
    EXPECT_EQ(sent, std::vector<std::string>{"9"});
    engine::Rect first = keypad->key(0)->getBounds(&scene.stage());
    engine::Rect last = keypad->key(2)->getBounds(&scene.stage());
    EXPECT_NEAR(first.y, last.y, 0.01f) << "one row";
}

TEST_F(KeypadTest, RelabellingAndHidingBeforeTheBuildAreKept) {
    auto pad = std::make_unique<Keypad>(3, 1, 3);
    // Two labels for three keys: the third keeps "Del". Both calls come before the pad is on the
    // stage and must still hold once its keys exist.
    pad->setLabels({"4", "5"});
    pad->hideLabel();
    addPad(std::move(pad));
    EXPECT_EQ(keypad->key(0)->label(), "4");
    EXPECT_EQ(keypad->key(1)->label(), "5");
    EXPECT_EQ(keypad->key(2)->label(), "Del");
    EXPECT_EQ(scene.host.find("keypadDisplay"), nullptr);
    EXPECT_EQ(scene.host.find("keypadDisplayBacking"), nullptr);
}

TEST_F(KeypadTest, MultiCharacterLabelsNeverPassSixCharacters) {
    addPad(std::make_unique<Keypad>(3, 1, 3));
    keypad->setLabels({"1234", "5", "6"});
    press("key_.");
    press("key_.");
    // Two presses of "1234" would make eight characters. The text is cut at six, so part of the
    // second label still goes in.
    EXPECT_EQ(keypad->text(), "123412");
    keypad->setText("");
    // The second key kept the name it got from its first label, "0", and now types "5".
    press("key_0");
    EXPECT_EQ(sent.back(), "5");
}

TEST_F(KeypadTest, ColoursGoOnKeysByLabelAndComeOffAllAtOnce) {
    addPad(std::make_unique<Keypad>(3, 1, 3));
    // The same label on two keys shows that a colour goes to every key that carries it, not just
    // to the first one.
    keypad->setLabels({"7", "3", "7"});
    keypad->setButtonColorByTextValue("7", 0xFF0000);
    EXPECT_EQ(keypad->keyColor(0), 0xFF0000u);
    EXPECT_EQ(keypad->keyColor(1), 0xFFFFFFu);
    EXPECT_EQ(keypad->keyColor(2), 0xFF0000u);
    keypad->resetButtonColor();
    // White is the colour of an untouched key, as the middle key above also shows.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(keypad->keyColor(i), 0xFFFFFFu);
}

TEST_F(KeypadTest, AHeldKeyShowsItsFainterLookWithoutShadowUntilReleased) {
    addPad(std::make_unique<Keypad>());
    engine::Button* key = keypad->key(4);
    engine::Rect bounds = key->getBounds(&scene.stage());
    engine::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // handleTouch expects native coordinates, so the middle of the key is converted from stage
    // coordinates first.
    engine::Point native = scene.stage().stageToNative().apply(centre);
    // A touch that has begun and not ended holds the key down, which a full tap would not allow
    // the test to see.
    scene.stage().handleTouch(0, engine::TouchPhase::Began, native);
    EXPECT_TRUE(key->downSkin()->visible());
    EXPECT_FALSE(key->upSkin()->visible());
    EXPECT_LT(key->downSkin()->alpha(), 0.5f);
    scene.stage().handleTouch(0, engine::TouchPhase::Ended, native);
    EXPECT_FALSE(key->downSkin()->visible());
    EXPECT_TRUE(key->upSkin()->visible());
    // The held press was sent in the end, and once only, for the whole touch.
    EXPECT_EQ(sent, std::vector<std::string>{"5"});
}

TEST_F(KeypadTest, SettingTheTextShowsItWithoutSendingIt) {
    addPad(std::make_unique<Keypad>());
    // The text set from outside becomes the base for the next key: Del on "42" sends "4".
    keypad->setText("42");
    EXPECT_EQ(scene.textOf("keypadDisplay"), "42");
    EXPECT_TRUE(sent.empty());
    press("key_Del");
    EXPECT_EQ(sent, std::vector<std::string>{"4"});
}

TEST_F(KeypadTest, KeyboardKeysPressTheMatchingKeysExactlyAsTapsDo) {
    addPad(std::make_unique<Keypad>());
    // The steps mix keys that the pad has with two it lacks, 'a' and the back key. Nine key
    // presses therefore send seven texts.
    const struct {
        int keyCode;
        const char* tapped;  // the key a tap would press instead; null: a key of no pad key
    } steps[] = {{'1', "key_1"}, {'2', "key_2"},
                 {'.', "key_."}, {'a', nullptr},
                 {'5', "key_5"}, {engine::kKeyBackspace, "key_Del"},
                 {'0', "key_0"}, {engine::kKeyBack, nullptr},
                 {'9', "key_9"}};
    for (const auto& step : steps) type(step.keyCode);
    // Both results of the typed run are taken before the tapped run starts: `sent` is cleared for
    // it, and clicks() empties the sounds so that the two counts stay apart.
    std::vector<std::string> typed = sent;
    int typedClicks = clicks();

    keypad->setText("");
    sent.clear();
    for (const auto& step : steps) {
        if (step.tapped) press(step.tapped);
    }
    EXPECT_EQ(typed, sent);
    EXPECT_EQ(typed, (std::vector<std::string>{"1", "12", "12.", "12.5", "12.", "12.0", "12.09"}));
    EXPECT_EQ(typedClicks, clicks());
    EXPECT_EQ(scene.textOf("keypadDisplay"), "12.09");
}

TEST_F(KeypadTest, KeysPressNothingThatATapCouldNotReach) {
    addPad(std::make_unique<Keypad>());
    // Added after the pad, so it lies above it when shown. It starts hidden and takes part in the
    // first case only.
    engine::Quad* cover = scene.stage().addChild(std::make_unique<engine::Quad>(360, 640));
    cover->setVisible(false);
    const struct {
        const char* situation;
        // True brings the situation about and false undoes it, so each case leaves the pad usable
        // for the next one.
        std::function<void(bool)> set;
    } cases[] = {
        {"a pop-up covers the pad", [&](bool on) { cover->setVisible(on); }},
        {"the pad is hidden", [&](bool on) { keypad->setVisible(!on); }},
        {"the pad takes no touches", [&](bool on) { keypad->setTouchable(!on); }},
        {"the key is disabled", [&](bool on) { keypad->key(4)->setEnabled(!on); }},
        {"the pad is off the stage",
         [&](bool on) {
             if (on) {
                 // Removal hands the pad over to the test, which must keep it alive to put it back
                 // later.
                 held = keypad->removeFromParent();
             } else {
                 // Index 0 puts the pad back beneath the cover, where it was before.
                 scene.stage().addChildAt(std::move(held), 0);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        c.set(true);
        type('5');
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(clicks(), 0);
        c.set(false);
        // Pressing the same key again proves that the silence came from the situation and not from
        // a pad that had stopped listening.
        type('5');
        EXPECT_EQ(sent, std::vector<std::string>{"5"}) << "and again once it is back";
        keypad->setText("");
        sent.clear();
        // Called for its side effect: it empties the sounds, so the click of this case is not
        // counted in the next.
        clicks();
    }
}

}  // namespace
