/*
 * Checks how a layout group measures itself and places its children in a column, in a row and
 * after a child changes size. The column, row and resize tests share the three quads from fill().
 * Reading the group's width or height brings the layout up to date, so the tests read a size
 * before they look at child positions.
 */
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/ui/LayoutGroup.h"

using engine::HorizontalAlign;
using engine::Layout;
using engine::LayoutGroup;
using engine::Quad;
using engine::Sprite;
using engine::VerticalAlign;

namespace {

// Children of 40x10, 20x30 and 60x20.
std::vector<Quad*> fill(LayoutGroup& group) {
    // A braced list is evaluated from left to right, so the children join the group in the order
    // returned.
    return {group.addChild(std::make_unique<Quad>(40, 10)),
            group.addChild(std::make_unique<Quad>(20, 30)),
            group.addChild(std::make_unique<Quad>(60, 20))};
}

std::vector<float> xs(const std::vector<Quad*>& quads) {
    std::vector<float> out;
    for (Quad* q : quads) out.push_back(q->x());
    return out;
}

std::vector<float> ys(const std::vector<Quad*>& quads) {
    std::vector<float> out;
    for (Quad* q : quads) out.push_back(q->y());
    return out;
}

TEST(LayoutGroupTest, AColumnStacksChildrenWithGapAndPaddingAndAlignsThemAcross) {
    struct Case {
        HorizontalAlign align;
        std::vector<float> xs;
    };
    for (const Case& c :
         {Case{HorizontalAlign::Left, {5, 5, 5}}, Case{HorizontalAlign::Center, {15, 25, 5}},
          Case{HorizontalAlign::Right, {25, 45, 5}}}) {
        LayoutGroup group(
            Layout::vertical(4).withPadding(5).withAlign(c.align, VerticalAlign::Top));
        auto quads = fill(group);
        // The widest child sets the width: 5 + 60 + 5 = 70. Within the inner 60, the 40 wide quad
        // is centred at 5 + (60 - 40) / 2 = 15 and right aligned at 5 + 20 = 25.
        EXPECT_FLOAT_EQ(group.width(), 70);
        EXPECT_FLOAT_EQ(group.height(), 5 + 10 + 4 + 30 + 4 + 20 + 5);
        // The tops are 5, then 5 + 10 + 4 = 19, then 19 + 30 + 4 = 53.
        EXPECT_EQ(ys(quads), (std::vector<float>{5, 19, 53}));
        EXPECT_EQ(xs(quads), c.xs);
    }
}

TEST(LayoutGroupTest, ARowPlacesChildrenInAFixedBoxAndSkipsHiddenOnes) {
    LayoutGroup group(
        Layout::horizontal(10).withAlign(HorizontalAlign::Center, VerticalAlign::Bottom));
    group.setWidth(200);
    group.setHeight(50);
    auto quads = fill(group);
    quads[1]->setVisible(false);
    // 40 + 10 + 60 = 110 wide, centred in 200.
    EXPECT_FLOAT_EQ(group.width(), 200);
    // The row starts at (200 - 110) / 2 = 45; the last quad follows at 45 + 40 + 10 = 95, with no
    // gap kept for the hidden one.
    EXPECT_FLOAT_EQ(quads[0]->x(), 45);
    EXPECT_FLOAT_EQ(quads[2]->x(), 95);
    // Bottom aligned in a height of 50: 50 - 10 = 40 and 50 - 20 = 30.
    EXPECT_FLOAT_EQ(quads[0]->y(), 40);
    EXPECT_FLOAT_EQ(quads[2]->y(), 30);
}

TEST(LayoutGroupTest, FollowsAChildThatChangesSize) {
    LayoutGroup group(Layout::horizontal(0));
    auto quads = fill(group);
    EXPECT_FLOAT_EQ(group.width(), 120);
    quads[0]->setWidth(100);
    // The new width is 100 + 20 + 60 = 180.
    EXPECT_FLOAT_EQ(group.width(), 180);
    EXPECT_FLOAT_EQ(quads[2]->x(), 120);
}

// Arranging again must leave every child exactly where it is, or a still screen would change (by
// a rounding step) at every frame and be drawn again and again.
TEST(LayoutGroupTest, ArrangingAgainMovesNothing) {
    int moved = 0;
    for (int step = 1; step <= 400; ++step) {
        LayoutGroup group(Layout::horizontal(0.37f * step).withPadding(0.013f * step));
        std::vector<Sprite*> children;
        for (int i = 0; i < 6; ++i) {
            auto child = std::make_unique<Sprite>();
            // A picture that does not start at its holder's origin.
            child->addChild(std::make_unique<Quad>(31.7f + i, 20))->setX(3.3f * step / 7);
            children.push_back(group.addChild(std::move(child)));
        }
        float width = group.width();
        std::vector<float> placed;
        for (Sprite* child : children) placed.push_back(child->x());
        for (int again = 0; again < 3; ++again) {
            // The comparisons are exact on purpose, since a difference in the last bit already
            // counts as a move.
            moved += group.width() != width;
            for (std::size_t i = 0; i < children.size(); ++i)
                moved += children[i]->x() != placed[i];
        }
    }
    EXPECT_EQ(moved, 0);
}

}  // namespace
