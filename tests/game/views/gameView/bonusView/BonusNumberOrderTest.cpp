// Number order: the outlines take the numbers in the order asked, a number counts only on its
// own outline, 0 shows as "0", and a restart shows only the new order.
#include <gtest/gtest.h>

#include "BonusStageScene.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "views/gameView/bonusView/BonusGames.h"
#include "views/gameView/bonusView/BonusNumberOrder.h"
#include "views/gameView/bonusView/BonusPiece.h"

namespace {

using Puzzle = BonusStageScene::Puzzle;

// Chooses the order (0: high to low) and the three numbers of the next number order puzzle.
void queueNumberOrder(BonusStageScene& scene, int order, int first, int second, int third) {
    // Picks are used in the order they are queued, so this must follow the order of the draws: the
    // puzzle, the direction, then the three numbers.
    scene.random.queuePick(static_cast<int>(Puzzle::NumberOrder), 2);
    scene.random.queuePick(order, 2);
    // Each number is drawn by its place in what is left of 0 to 99.
    scene.random.queuePick(first, 100);
    // Numbers already drawn are gone from the list, so each smaller one moves the place down by
    // one. For 42, 7, 91 the picks are 42 of 100, 7 of 99 and 91 - 2 = 89 of 98. The three numbers
    // must differ and lie within 0 to 99.
    scene.random.queuePick(second - (second > first ? 1 : 0), 99);
    scene.random.queuePick(third - (third > first ? 1 : 0) - (third > second ? 1 : 0), 98);
}

// Needs a stage on screen that plays number order: the pointer is dereferenced at once, and the
// cast throws for another puzzle.
BonusNumberOrder& numberOrder(BonusStageScene& scene) {
    return dynamic_cast<BonusNumberOrder&>(*scene.stage());
}

// Reads the number as drawn, from the text field inside the piece's content, so a test sees what
// the player sees and not the puzzle's own list.
std::string numberOn(BonusStageScene& scene, int piece) {
    auto& content = dynamic_cast<engine::Sprite&>(*scene.piece(piece).getChildAt(0));
    return dynamic_cast<engine::TextField&>(*content.getChildByName("pieceNumber")).text();
}

// One direction: the pick that draws it, its label and the numbers expected from left to right.
struct OrderCase {
    int orderDraw;
    const char* order;
    std::vector<std::string> leftToRight;
};

class NumberOrderOutlines : public testing::TestWithParam<OrderCase> {};

TEST_P(NumberOrderOutlines, TakeTheNumbersInTheOrderAsked) {
    BonusStageScene scene;
    queueNumberOrder(scene, GetParam().orderDraw, 42, 7, 91);
    scene.container->playBonusStage(1);
    // Just past the 200 ms after which the puzzle appears.
    scene.advance(220);
    EXPECT_EQ(numberOrder(scene).order(), GetParam().order);
    EXPECT_EQ(scene.textOf("orderLabel"), GetParam().order);
    // Piece i belongs to outline i, and the outlines' centres must run from left to right.
    // Together these show that the numbers stand in the order the label asks for.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(numberOn(scene, i), GetParam().leftToRight[std::size_t(i)]);
        if (i > 0) {
            EXPECT_GT(scene.outlineCentre(i).x, scene.outlineCentre(i - 1).x);
        }
    }
    // Each piece goes to its own outline, and the third solves the puzzle and pays the 10 coins.
    for (int i = 0; i < 3; ++i) scene.placePiece(i);
    EXPECT_EQ(scene.coins(), 1510);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
}

// The same three draws serve both cases, so the direction alone decides which number the first
// outline takes.
INSTANTIATE_TEST_SUITE_P(Orders, NumberOrderOutlines,
                         testing::Values(OrderCase{1, "low to high", {"7", "42", "91"}},
                                         OrderCase{0, "high to low", {"91", "42", "7"}}));

TEST(NumberOrderPuzzle, ANumberOnTheWrongOutlineGoesHome) {
    BonusStageScene scene;
    queueNumberOrder(scene, 1, 42, 7, 91);
    scene.container->playBonusStage(1);
    scene.advance(220);
    // Low to high gives 7, 42, 91, so piece 1 carries 42 and outline 0 wants the 7.
    ASSERT_EQ(numberOn(scene, 1), "42");
    const engine::Point home = scene.piece(1).home();
    scene.takeSounds();
    scene.dragPiece(1, scene.outlineCentre(0));
    scene.advance(300);
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"ShapeWrong"});
    EXPECT_FLOAT_EQ(scene.piece(1).x(), home.x);
    EXPECT_FLOAT_EQ(scene.piece(1).y(), home.y);
    // Once home, the piece can be picked up for another try.
    EXPECT_TRUE(scene.piece(1).touchable());
}

TEST(NumberOrderPuzzle, ShowsZeroAsZero) {
    BonusStageScene scene;
    queueNumberOrder(scene, 1, 0, 5, 63);
    scene.container->playBonusStage(1);
    scene.advance(220);
    // 0 is a number like the others here: it is sorted first and must be drawn as text, not left
    // blank.
    EXPECT_EQ(numberOrder(scene).numbers(), (std::vector<int>{0, 5, 63}));
    EXPECT_EQ(numberOn(scene, 0), "0");
}

// The widest numbers keep clear of the circle's dark ring, about a fifth of its width.
TEST(NumberOrderPuzzle, TwoDigitNumbersSitInsideTheirCircles) {
    BonusStageScene scene;
    queueNumberOrder(scene, 1, 88, 99, 8);
    scene.container->playBonusStage(1);
    scene.advance(220);
    for (int i = 0; i < 3; ++i) {
        auto& content = dynamic_cast<engine::Sprite&>(*scene.piece(i).getChildAt(0));
        // The circle is the first child of the content. It and the text's box are both measured on
        // the stage so that they share one coordinate system.
        const engine::Rect circle = content.getChildAt(0)->getBounds(&scene.scene.stage());
        auto& number = dynamic_cast<engine::TextField&>(*content.getChildByName("pieceNumber"));
        const engine::Rect box = number.getBounds(&scene.scene.stage());
        // A ring of a fifth on each side leaves three fifths of the width free, hence 0.6.
        EXPECT_LE(number.textWidth(), 0.6f * circle.width) << number.text();
        // The middle is worked out from the width of the text, since the field's box may be wider
        // than its digits.
        EXPECT_NEAR(box.x + number.textWidth() / 2, circle.x + circle.width / 2, 1)
            << number.text();
    }
}

TEST(NumberOrderPuzzle, ARestartShowsOnlyTheNewOrder) {
    BonusStageScene scene;
    queueNumberOrder(scene, 0, 42, 7, 91);
    scene.container->playBonusStage(1);
    scene.advance(220);
    ASSERT_EQ(scene.textOf("orderLabel"), "high to low");
    ASSERT_TRUE(scene.tap("bonusBack"));
    ASSERT_TRUE(scene.tap("no"));
    // A restart keeps the puzzle and draws the direction first, so no pick for the puzzle is
    // queued. It has to be queued before the 200 ms wait is over.
    scene.random.queuePick(1, 2);
    scene.advance(250);
    // One label, one first piece and one first outline show that the old puzzle's parts were
    // removed and not just covered.
    EXPECT_EQ(scene.countNamed("orderLabel"), 1);
    EXPECT_EQ(scene.textOf("orderLabel"), "low to high");
    EXPECT_EQ(scene.countNamed("piece_0"), 1);
    EXPECT_EQ(scene.countNamed("outline_0"), 1);
}

TEST(NumberOrderPuzzle, SendsItsAttemptWhenSolvedBySkip) {
    BonusStageScene scene;
    scene.play(Puzzle::NumberOrder);
    // Earlier events are taken out, so the single event counted below belongs to the skip.
    scene.scene.analytics.takeEvents();
    ASSERT_TRUE(scene.tap("bulb"));
    // The skip needs about a second to finish the puzzle. It then pays like a puzzle solved by
    // hand.
    scene.advance(1100);
    EXPECT_EQ(scene.coins(), 1510);
    const auto events = scene.scene.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "GAME_BONUS_ATTEMPTED");
    EXPECT_EQ(events[0].properties, (nlohmann::json{{"bonusName", "Ordering Numbers"}}));
}

}  // namespace
