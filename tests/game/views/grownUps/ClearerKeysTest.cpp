// Clearer keys: with the grown-ups' switch on, every key of the game's keypad, every answer
// button of the counting game in each of its colours and every number of the number search in
// each of its looks shows its label at a contrast of at least 4.5:1 over what lies under it;
// with the switch off the keys look as they always did.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScene.h"
#include "controls/Keypad.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "models/SettingsManager.h"
#include "utils/ClearerKeys.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/CountView.h"
#include "views/gameView/NumberSearchBoard.h"
#include "views/gameView/NumberSearchView.h"

namespace {

// The opaque colour of `color` at `alpha` over `under`.
std::uint32_t over(std::uint32_t color, float alpha, std::uint32_t under) {
    // Each 8-bit channel is mixed on its own and rounded by adding 0.5 before the cut to an
    // integer. White at 0.5 over black gives 127.5 + 0.5 = 128 in each channel, so 0x808080. Alpha
    // must lie between 0 and 1, or a channel would spill into its neighbour's bits.
    std::uint32_t mixed = 0;
    for (int shift : {16, 8, 0}) {
        const float top = static_cast<float>((color >> shift) & 0xFF);
        const float bottom = static_cast<float>((under >> shift) & 0xFF);
        mixed |= static_cast<std::uint32_t>(top * alpha + bottom * (1 - alpha) + 0.5f) << shift;
    }
    return mixed;
}

// The face a key's label is drawn on: the last quad of its up skin, over the screen's colour.
std::uint32_t faceUnder(const engine::Button& key, std::uint32_t screen) {
    // Children are drawn in order, so a sprite's last child lies on top and is the one directly
    // behind the label. A sprite skin therefore needs at least one child.
    const engine::DisplayObject* skin = key.upSkin();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(skin)) {
        skin = sprite->getChildAt(sprite->numChildren() - 1);
    }
    const auto* quad = dynamic_cast<const engine::Quad*>(skin);
    // With no skin, or one that is not a quad, the label is measured against the screen's own
    // colour.
    return quad ? over(quad->color(), quad->alpha(), screen) : screen;
}

// A key without a text format counts as having a black label.
std::uint32_t labelColour(const engine::Button& key) {
    return key.textFormat() ? key.textFormat()->color : 0x000000;
}

// The face is already mixed with the screen by faceUnder, so the contrast is taken between two
// opaque colours.
double labelContrast(const engine::Button& key, std::uint32_t screen) {
    return ClearerKeys::contrast(labelColour(key), faceUnder(key, screen));
}

// Holds one scene and builds the keypads and boards on its stage. The clear-keys switch lives in
// the shared SettingsManager, so a test that wants it on sets it before adding any keys.
class ClearerKeysTest : public ::testing::Test {
protected:
    // The stage keeps the keypad; the reference is good for as long as the scene is.
    Keypad& addKeypad(int keys, int rows, int cols) {
        return *scene.stage().addChild(std::make_unique<Keypad>(keys, rows, cols));
    }
    // The numbers run from 1 to 12, and tests look buttons up by the number's text, such as "1".
    NumberSearchBoard& addBoard() {
        return *scene.stage().addChild(std::make_unique<NumberSearchBoard>(
            std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 300, 300, 8, 20));
    }

    GameScene scene;
};

TEST_F(ClearerKeysTest, EveryKeypadKeyStandsOutOnEveryGamesColour) {
    SettingsManager::getInstance().setClearKeys(true);
    Keypad& pad = addKeypad(12, 4, 3);
    scene.advance(20);
    // White and black join the three games' colours as the extremes: a face that let the screen
    // through would shift most between them.
    for (std::uint32_t screen : {AdditionView::VIEW_COLOR, CountView::VIEW_COLOR,
                                 NumberSearchView::VIEW_COLOR, 0xFFFFFFu, 0x000000u}) {
        // The twelve keys fill 4 rows of 3, and the same index picks a key and its label.
        for (int i = 0; i < pad.maxButtons(); ++i) {
            EXPECT_GE(labelContrast(*pad.key(i), screen), ClearerKeys::MINIMUM_CONTRAST)
                << pad.labels()[i] << " on " << std::hex << screen;
        }
    }
}

TEST_F(ClearerKeysTest, ACountingAnswerButtonStandsOutInItsRightColourAndAgainAfter) {
    SettingsManager::getInstance().setClearKeys(true);
    Keypad& answers = addKeypad(3, 1, 3);
    answers.setLabels({"4", "7", "9"});
    scene.advance(20);
    // "7" is the second label, so the key at index 1 takes the right-answer colour while the loop
    // below also measures its two plain neighbours.
    answers.setButtonColorByTextValue("7", CountView::RIGHT_BUTTON_COLOR);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(labelContrast(*answers.key(i), CountView::VIEW_COLOR),
                  ClearerKeys::MINIMUM_CONTRAST)
            << answers.labels()[i];
    }
    EXPECT_EQ(answers.keyColor(1), CountView::RIGHT_BUTTON_COLOR);
    // The reset has to bring back the clear face colour, not the white that keys have with the
    // switch off.
    answers.resetButtonColor();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers.keyColor(i), ClearerKeys::FACE);
        EXPECT_GE(labelContrast(*answers.key(i), CountView::VIEW_COLOR),
                  ClearerKeys::MINIMUM_CONTRAST);
    }
}

TEST_F(ClearerKeysTest, EveryLookOfANumberSearchNumberStandsOut) {
    SettingsManager::getInstance().setClearKeys(true);
    NumberSearchBoard& board = addBoard();
    // Plain comes twice on purpose: the second time shows that a number returns to a readable look
    // after being rejected.
    for (auto look : {NumberSearchBoard::Look::Plain, NumberSearchBoard::Look::Selected,
                      NumberSearchBoard::Look::Rejected, NumberSearchBoard::Look::Plain}) {
        board.setAllLooks(look);
        for (const std::string& number : board.numbers()) {
            EXPECT_GE(labelContrast(*board.buttonFor(number), NumberSearchView::VIEW_COLOR),
                      ClearerKeys::MINIMUM_CONTRAST)
                << number << " look " << static_cast<int>(look);
        }
    }
}

// Nothing here touches the switch, so this test depends on a new scene starting with it off.
TEST_F(ClearerKeysTest, SwitchedOffTheKeysLookAsTheyAlwaysDid) {
    Keypad& pad = addKeypad(12, 4, 3);
    NumberSearchBoard& board = addBoard();
    scene.advance(20);
    for (int i = 0; i < pad.maxButtons(); ++i) {
        EXPECT_EQ(pad.keyColor(i), 0xFFFFFFu);
        EXPECT_EQ(labelColour(*pad.key(i)), 0xFFFFFFu);
        // The expected face is white at half strength over the game's colour. Both sides are mixed
        // by over(), so they round alike and can be compared exactly.
        EXPECT_EQ(faceUnder(*pad.key(i), AdditionView::VIEW_COLOR),
                  over(0xFFFFFF, 0.5f, AdditionView::VIEW_COLOR));
    }
    const engine::Button& one = *board.buttonFor("1");
    EXPECT_EQ(labelColour(one), 0xFFFFFFu);
    // A plain number's face is black rather than white, at the board's own alpha.
    EXPECT_EQ(faceUnder(one, NumberSearchView::VIEW_COLOR),
              over(0x000000, NumberSearchBoard::PLAIN_ALPHA, NumberSearchView::VIEW_COLOR));
}

TEST(ClearerKeysContrast, MatchesTheGuidelinesFormula) {
    // Black on white is the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and a colour against
    // itself gives the smallest, 1.
    EXPECT_NEAR(ClearerKeys::contrast(0x000000, 0xFFFFFF), 21, 1e-9);
    EXPECT_NEAR(ClearerKeys::contrast(0x777777, 0x777777), 1, 1e-9);
    // Grey 0x767676 on white is the classic lightest grey that passes 4.5:1.
    EXPECT_NEAR(ClearerKeys::contrast(0x767676, 0xFFFFFF), 4.54, 0.01);
    // On a white ground the label takes the face colour, and on a black one the usual label
    // colour, so the same pair serves both ways round.
    EXPECT_EQ(ClearerKeys::labelOn(0xFFFFFF), ClearerKeys::FACE);
    EXPECT_EQ(ClearerKeys::labelOn(0x000000), ClearerKeys::LABEL);
}

}  // namespace
