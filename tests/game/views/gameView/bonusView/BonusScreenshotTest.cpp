// Pictures of the bonus stages for a person to look at: each puzzle half solved, and the reward
// panel after a solved stage. The tests check that what the picture should show is there.
#include <gtest/gtest.h>

#include "BonusStageScene.h"
#include "engine/display/DisplayObject.h"

namespace {

using Puzzle = BonusStageScene::Puzzle;

TEST(BonusScreenshot, ShapeMatchHalfSolved) {
    BonusStageScene scene;
    scene.play(Puzzle::ShapeMatch);
    scene.placePiece(0);
    scene.placePiece(2);
    scene.advance(1500);
    EXPECT_EQ(scene.textOf("bonusAmount"), "10");
    EXPECT_EQ(scene.textOf("bonusWord"), "bonus");
    EXPECT_EQ(scene.countNamed("outline_3"), 1);
    scene.shot("bonus-shape-match.png");
}

TEST(BonusScreenshot, NumberOrderHalfSolved) {
    BonusStageScene scene;
    scene.play(Puzzle::NumberOrder);
    scene.placePiece(1);
    scene.advance(1500);
    EXPECT_FALSE(scene.textOf("orderLabel").empty());
    scene.shot("bonus-number-order.png");
}

TEST(BonusScreenshot, RewardPanel) {
    BonusStageScene scene;
    scene.play(Puzzle::NumberOrder);
    for (int i = 0; i < 3; ++i) scene.placePiece(i);
    scene.advance(1100);
    EXPECT_EQ(scene.textOf("rewardCount"), "1,510");
    scene.shot("bonus-reward.png");
}

}  // namespace
