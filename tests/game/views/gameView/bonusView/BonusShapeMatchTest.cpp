// Shape match: four different kinds, a piece that counts only on its own outline and only when
// it covers more than half of it, hints, the skip, and what a time-out pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BonusStageScene.h"
#include "controls/TimerBar.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "models/UserDataModel.h"
#include "views/gameView/bonusView/BonusPiece.h"
#include "views/gameView/bonusView/BonusShapeMatch.h"

namespace {

using Puzzle = BonusStageScene::Puzzle;

BonusShapeMatch& shapeMatch(BonusStageScene& scene) {
    return dynamic_cast<BonusShapeMatch&>(*scene.stage());
}

const engine::Image& outlinePicture(BonusStageScene& scene, int index) {
    return dynamic_cast<const engine::Image&>(scene.piece(index).outline());
}

const engine::Image& piecePicture(BonusStageScene& scene, int index) {
    return dynamic_cast<const engine::Image&>(*scene.piece(index).getChildAt(0));
}

// Over many puzzles: four different kinds, each piece and its outline in the kind's picture and
// tint, the pieces in the top row in pick order and the outlines spread over the bottom row.
TEST(ShapeMatchPuzzle, PicksFourKindsEachWithItsOwnOutline) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    BonusShapeMatch& puzzle = shapeMatch(scene);
    std::set<std::string> sharedShapeOrTint;
    for (int round = 0; round < 40; ++round) {
        const std::vector<BonusShapeMatch::Kind> kinds = puzzle.kinds();
        ASSERT_EQ(kinds.size(), 4u);
        std::set<std::pair<std::string, std::uint32_t>> distinct;
        std::set<float> outlineColumns;
        for (int i = 0; i < 4; ++i) {
            const auto& kind = kinds[std::size_t(i)];
            distinct.insert({kind.shape, kind.tint});
            EXPECT_EQ(piecePicture(scene, i).texture()->name(), kind.pieceTexture());
            EXPECT_EQ(piecePicture(scene, i).color(), kind.tint);
            EXPECT_EQ(outlinePicture(scene, i).texture()->name(), kind.outlineTexture());
            EXPECT_EQ(outlinePicture(scene, i).color(), kind.tint);
            const engine::Point home = scene.piece(i).home();
            EXPECT_LT(home.y, scene.outlineCentre(i).y);
            if (i > 0) {
                EXPECT_GT(home.x, scene.piece(i - 1).home().x);
            }
            outlineColumns.insert(std::round(scene.outlineCentre(i).x));
            for (int j = 0; j < i; ++j) {
                const auto& other = kinds[std::size_t(j)];
                if (other.shape == kind.shape) sharedShapeOrTint.insert("shape");
                if (other.tint == kind.tint) sharedShapeOrTint.insert("tint");
            }
        }
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_EQ(outlineColumns.size(), 4u);
        scene.stage()->init();
    }
    // Kinds are distinct pairings, not distinct shapes and tints.
    EXPECT_EQ(sharedShapeOrTint, (std::set<std::string>{"shape", "tint"}));
}

struct DropCase {
    const char* what;
    float dx, dy;  // from the outline's centre, in halves of its size, plus a nudge
    float nudge;
    bool counts;
};

class ShapeMatchDrop : public testing::TestWithParam<DropCase> {};

// A piece counts only when it covers more than half its outline both across and down.
TEST_P(ShapeMatchDrop, CountsOnlyWithMoreThanHalfOfItsOutline) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    const DropCase& drop = GetParam();
    const engine::Rect outline = scene.boundsOf("outline_1");
    const engine::Point centre = scene.outlineCentre(1);
    const engine::Point home = scene.piece(1).home();
    scene.takeSounds();
    scene.dragPiece(1, {centre.x + drop.dx * (outline.width / 2 + drop.nudge),
                        centre.y + drop.dy * (outline.height / 2 + drop.nudge)});
    scene.advance(300);
    const engine::Point at{scene.piece(1).x(), scene.piece(1).y()};
    if (drop.counts) {
        EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"ShapeCorrect"});
        EXPECT_TRUE(scene.piece(1).isAtOutline());
        EXPECT_FALSE(scene.piece(1).touchable());
    } else {
        EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"ShapeWrong"});
        EXPECT_FLOAT_EQ(at.x, home.x);
        EXPECT_FLOAT_EQ(at.y, home.y);
        EXPECT_TRUE(scene.piece(1).touchable());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ShapeMatchDrop,
    testing::Values(DropCase{"right on it", 0, 0, 0, true},
                    DropCase{"just under half its width off", 1, 0, -0.5f, true},
                    DropCase{"half its width off", 1, 0, 0.5f, false},
                    DropCase{"half its height off", 0, 1, 0.5f, false},
                    DropCase{"just under half off both ways", 1, -1, -0.5f, true}),
    [](const testing::TestParamInfo<DropCase>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct Overlap {
    engine::Rect piece;
    bool counts;
};

class DropTest : public testing::TestWithParam<Overlap> {};

// Against a 100 by 100 target at the origin: both overlaps must be strictly more than half.
TEST_P(DropTest, NeedsMoreThanHalfBothWays) {
    EXPECT_EQ(BaseBonusGame::dropsOn(GetParam().piece, {0, 0, 100, 100}), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, DropTest,
    testing::Values(Overlap{{0, 0, 100, 100}, true}, Overlap{{50, 0, 100, 100}, false},
                    Overlap{{0, -50, 100, 100}, false}, Overlap{{49.9f, 49.9f, 100, 100}, true},
                    Overlap{{-49, 0, 100, 100}, true}, Overlap{{10, 10, 40, 80}, false},
                    Overlap{{-10, -10, 120, 120}, true}));

TEST(ShapeMatchPuzzle, APieceOnAnotherPiecesOutlineGoesHome) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    const engine::Point home = scene.piece(0).home();
    scene.takeSounds();
    scene.dragPiece(0, scene.outlineCentre(3));
    scene.advance(300);
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"ShapeWrong"});
    EXPECT_FLOAT_EQ(scene.piece(0).x(), home.x);
    EXPECT_FLOAT_EQ(scene.piece(0).y(), home.y);
}

// With one piece placed, three hints 800 ms apart place the other three and pay 10 coins.
TEST(ShapeMatchHint, ThreeHintsSolveAPuzzleWithOnePiecePlaced) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.placePiece(2);
    scene.takeSounds();
    for (int hint = 0; hint < 3; ++hint) {
        ASSERT_TRUE(scene.tap("hint"));
        // A second press while the hint runs takes nothing.
        scene.advance(100);
        ASSERT_TRUE(scene.tap("hint"));
        EXPECT_EQ(scene.bonusCount(UserDataModel::BONUS_HINT), 2 - hint);
        scene.advance(750);
    }
    EXPECT_EQ(scene.textOf("hintCount"), "0");
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
    EXPECT_EQ(scene.coins(), 1510);
    const std::vector<std::string> sounds = scene.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Hint"), 6);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Right"), 1);
}

TEST(ShapeMatchHint, PlacesTheFirstUnplacedPieceInPickOrder) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.placePiece(0);
    ASSERT_TRUE(scene.tap("hint"));
    scene.advance(300);
    EXPECT_TRUE(scene.piece(1).isAtOutline());
    EXPECT_FALSE(scene.piece(2).isAtOutline());
    // A hinted piece can still be moved.
    EXPECT_TRUE(scene.piece(1).touchable());
    scene.advance(600);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
}

TEST(ShapeMatchSkip, PaysTenCoinsOneSecondAfterThePress) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("bulb"));
    EXPECT_EQ(scene.takeSounds(), std::vector<std::string>{"Eureka"});
    EXPECT_EQ(scene.textOf("bulbCount"), "2");
    EXPECT_FALSE(scene.stage()->timerBar()->isRunning());
    ASSERT_TRUE(scene.tap("bulb"));
    EXPECT_EQ(scene.bonusCount(UserDataModel::BONUS_SKIP), 2);
    scene.advance(600);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(scene.piece(i).isAtOutline()) << i;
    scene.advance(380);
    EXPECT_EQ(scene.coins(), 1500);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
    scene.advance(40);
    EXPECT_EQ(scene.coins(), 1510);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
}

TEST(ShapeMatchSkip, DoesNothingWithNoSkipsLeft) {
    BonusStageScene scene;
    for (int i = 0; i < 3; ++i) UserDataModel::getInstance().removeABonus("skips");
    scene.play(Puzzle::ShapeMatch);
    scene.takeSounds();
    ASSERT_TRUE(scene.tap("bulb"));
    EXPECT_TRUE(scene.takeSounds().empty());
    EXPECT_TRUE(scene.stage()->timerBar()->isRunning());
    scene.advance(1500);
    EXPECT_FALSE(scene.piece(0).isAtOutline());
    EXPECT_EQ(scene.countNamed("rewardPanel"), 0);
}

// A piece held when the time runs out is let go with the puzzle: no cue, no wrong move.
TEST(ShapeMatchPuzzle, APieceHeldAtTheTimeOutGoesWithThePuzzle) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.advance(9500);
    const engine::Rect held = scene.piece(0).getBounds(&scene.scene.stage());
    scene.takeSounds();
    scene.scene.host.drag({held.x + held.width / 2, held.y + held.height / 2}, {30, 150}, 1000);
    EXPECT_EQ(scene.countNamed("rewardPanel"), 1);
    EXPECT_TRUE(scene.takeSounds().empty());
    scene.advance(1000);
    EXPECT_EQ(scene.takeEnds(), std::vector<std::string>{"BONUS_GAME_VIEW_END"});
    EXPECT_EQ(scene.coins(), 1500);
}

// Every ending sends its attempt, whatever it paid.
TEST(ShapeMatchPuzzle, SendsItsAttemptWhenItEnds) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.scene.analytics.takeEvents();
    scene.advance(10100);
    const auto events = scene.scene.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "GAME_BONUS_ATTEMPTED");
    EXPECT_EQ(events[0].properties, (nlohmann::json{{"bonusName", "shape matching"}}));
    EXPECT_EQ(scene.coins(), 1500);
}

}  // namespace
