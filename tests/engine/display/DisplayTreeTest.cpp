#include <gtest/gtest.h>

#include <numbers>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

// stage > outer (at 100,50, scale 2) > inner (at 10,0, turned a quarter clockwise) > quad 20x10.
struct Nested {
    Stage stage{400, 400};
    Sprite* outer = stage.addChild(std::make_unique<Sprite>());
    Sprite* inner = outer->addChild(std::make_unique<Sprite>());
    Quad* quad = inner->addChild(std::make_unique<Quad>(20, 10));
    Nested() {
        outer->setPosition(100, 50);
        outer->setScale(2);
        inner->setPosition(10, 0);
        inner->setRotation(kQuarterTurn);
    }
};
}  // namespace

TEST(DisplayTree, NestedTransformsMapPointsBothWays) {
    Nested n;
    // The quad's x axis points down the stage after the turn, and everything is doubled.
    Point corner = n.quad->localToGlobal({20, 10});
    EXPECT_NEAR(corner.x, 100, 1e-3);
    EXPECT_NEAR(corner.y, 90, 1e-3);
    Point back = n.quad->globalToLocal(corner);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
}

TEST(DisplayTree, BoundsInAnySpace) {
    Nested n;
    expectRect(n.quad->getBounds(&n.stage), 100, 50, 20, 40);
    expectRect(n.quad->getBounds(n.outer), 0, 0, 10, 20);
    expectRect(n.outer->getBounds(&n.stage), 100, 50, 20, 40);
    // From a sibling branch: the target's own transform is undone.
    auto* other = n.stage.addChild(std::make_unique<Sprite>());
    other->setPosition(80, 50);
    other->setScale(0.5f);
    expectRect(n.quad->getBounds(other), 40, 0, 40, 80);
    // width and height are the bounds in the parent's space.
    EXPECT_NEAR(n.outer->width(), 20, 1e-3);
    EXPECT_NEAR(n.outer->height(), 40, 1e-3);
}

TEST(DisplayTree, PivotTurnsAroundItself) {
    Stage stage(200, 200);
    auto* quad = stage.addChild(std::make_unique<Quad>(20, 20));
    quad->setPivot(10, 10);
    quad->setPosition(50, 50);
    quad->setRotation(std::numbers::pi_v<float> / 4);
    Rect bounds = quad->getBounds(&stage);
    float half = 10 * std::numbers::sqrt2_v<float>;
    expectRect(bounds, 50 - half, 50 - half, 2 * half, 2 * half);
}

TEST(DisplayTree, HitTestsFollowNestedTransforms) {
    Nested n;
    // Inside the turned quad (stage 100..120 x 50..90) and just outside it.
    EXPECT_EQ(n.stage.hitTest({105, 85}), n.quad);
    EXPECT_EQ(n.stage.hitTest({119, 51}), n.quad);
    EXPECT_EQ(n.stage.hitTest({121, 60}), &n.stage);
    EXPECT_EQ(n.stage.hitTest({105, 91}), &n.stage);
    // Outside the stage nothing is hit.
    EXPECT_EQ(n.stage.hitTest({-1, 10}), nullptr);
}

TEST(DisplayTree, ChildScaledToNothingIsNeverHit) {
    Stage stage(200, 200);
    auto* flat = stage.addChild(std::make_unique<Quad>(50, 50));
    flat->setPosition(100, 100);
    flat->setScaleX(0);
    // Its inverse does not exist; a careless one would map every point to its origin.
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);
    EXPECT_EQ(stage.hitTest({100, 110}), &stage);
}

TEST(DisplayTree, SizeSettersScaleImagesButResizeQuads) {
    auto page = std::make_shared<TexturePage>(64, 64, true);
    Texture texture(page, {0, 0, 40, 20}, 2.0f, "pic");
    Image image(&texture);
    EXPECT_FLOAT_EQ(image.width(), 20);
    image.setWidth(60);
    EXPECT_FLOAT_EQ(image.scaleX(), 3);
    Quad quad(10, 10);
    quad.setScale(2);
    quad.setWidth(50);
    EXPECT_FLOAT_EQ(quad.scaleX(), 2);
    EXPECT_FLOAT_EQ(quad.width(), 50);
}

TEST(DisplayTree, ChildOrderOperations) {
    Sprite parent;
    Quad* a = parent.addChild(std::make_unique<Quad>(1, 1));
    Quad* b = parent.addChild(std::make_unique<Quad>(1, 1));
    Quad* c = parent.addChildAt(std::make_unique<Quad>(1, 1), 0);
    a->setName("a");
    b->setName("b");
    EXPECT_EQ(parent.getChildAt(0), c);
    parent.swapChildren(c, b);
    EXPECT_EQ(parent.getChildIndex(b), 0);
    EXPECT_EQ(parent.getChildIndex(c), 2);
    parent.setChildIndex(c, 0);
    EXPECT_EQ(parent.getChildAt(0), c);
    EXPECT_EQ(parent.getChildAt(1), b);
    EXPECT_EQ(parent.getChildByName("a"), a);
    std::unique_ptr<DisplayObject> taken = parent.removeChild(a);
    ASSERT_EQ(taken.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(parent.getChildByName("a"), nullptr);
    // A removed child can be added elsewhere and keeps its state.
    Sprite other;
    other.addChild(std::move(taken));
    EXPECT_EQ(a->parent(), &other);
    EXPECT_EQ(parent.removeChild(a), nullptr);
}

TEST(DisplayTree, StageMapsStageUnitsToTheViewport) {
    Stage stage(360, 640);
    stage.setViewport({0, 0, 720, 1280});
    Point native = stage.stageToNative().apply(Point{100, 200});
    EXPECT_FLOAT_EQ(native.x, 200);
    EXPECT_FLOAT_EQ(native.y, 400);
    Point back = stage.nativeToStage({200, 400});
    EXPECT_FLOAT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.y, 200);
}

// Placing an object by its bounds lands it there, and placing it there again moves nothing (a
// rounding step back and forth would change a still screen at every frame).
TEST(DisplayTree, PlacingByTheBoundsLandsThereAndPlacingAgainMovesNothing) {
    int moved = 0;
    for (int step = 1; step <= 500; ++step) {
        Sprite holder;
        Sprite* object = holder.addChild(std::make_unique<Sprite>());
        object->addChild(std::make_unique<Quad>(31.7f, 20))->setPosition(3.3f * step / 7, -1.1f);
        object->setScale(1.0f + 0.001f * step);
        float x = 0.37f * step, y = 123.456f - 0.7f * step;
        object->placeBoundsAt(x, y);
        expectRect(object->getBounds(&holder), x, y, 31.7f * object->scaleX(),
                   20 * object->scaleY());
        float placedX = object->x(), placedY = object->y();
        for (int again = 0; again < 3; ++again) {
            object->placeBoundsAt(x, y);
            moved += object->x() != placedX || object->y() != placedY;
        }
    }
    EXPECT_EQ(moved, 0);
}
