/*
 * Checks the two base classes that views are built on. BaseView builds each time it reaches the
 * stage and is destroyed in two steps, first dispose and then engine::disposePending().
 * PreparedSprite initialises once in its life but finishes on each removal, letting its background
 * go. Small subclasses count the hook calls, and the tests move them on and off a bare stage,
 * directly or inside a parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/PreparedSprite.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "views/BaseView.h"

namespace {

class CountingView : public BaseView {
public:
    void addedToStage() override {
        BaseView::addedToStage();
        // Counts without any check of its own, so a disposed view that stays at 0 shows that the
        // hook was not called at all.
        ++built;
    }
    int built = 0;
};

class CountingSprite : public PreparedSprite {
public:
    void init() override {
        PreparedSprite::init();
        ++inits;
        // The base class finds the background by this name when the sprite leaves the stage, so a
        // child with another name stays.
        addChild(std::make_unique<engine::Quad>(10, 10))->setName("background");
    }
    void finish() override {
        PreparedSprite::finish();
        ++finishes;
    }
    int inits = 0;
    int finishes = 0;
};

TEST(BaseView, BuildsEveryTimeItReachesTheStage) {
    engine::Stage stage(360, 640);
    auto* holder = stage.addChild(std::make_unique<engine::Sprite>());
    auto offStage = std::make_unique<engine::Sprite>();
    auto* view = offStage->addChild(std::make_unique<CountingView>());
    EXPECT_EQ(view->built, 0);

    // Reaching the stage with its parent counts.
    auto* parent = holder->addChild(std::move(offStage));
    EXPECT_EQ(view->built, 1);

    // removeChild hands ownership back. Holding it keeps the view alive, so the same object can be
    // added again.
    auto taken = parent->removeChild(view);
    EXPECT_EQ(view->built, 1);
    holder->addChild(std::move(taken));
    EXPECT_EQ(view->built, 2);
}

TEST(BaseView, DisposeTakesItOffAndDestroysItAfterTheCurrentEvent) {
    engine::Stage stage(360, 640);
    auto* view = stage.addChild(std::make_unique<CountingView>());
    auto* child = view->addChild(std::make_unique<engine::Quad>(5, 5));
    // Tokens are taken now because both raw pointers dangle after disposePending.
    engine::LifeToken viewAlive = view->lifeToken(), childAlive = child->lifeToken();

    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(view->numChildren(), 0);
    // Still alive: the code that called dispose may be the view's own.
    EXPECT_TRUE(engine::isAlive(viewAlive));
    // A second dispose before the destruction must do no harm.
    view->dispose();

    engine::disposePending();
    EXPECT_FALSE(engine::isAlive(viewAlive));
    EXPECT_FALSE(engine::isAlive(childAlive));
}

TEST(BaseView, ADisposedViewNoLongerBuildsItself) {
    engine::Stage stage(360, 640);
    auto owned = std::make_unique<CountingView>();
    owned->dispose();
    auto* view = stage.addChild(std::move(owned));
    EXPECT_EQ(view->built, 0);
}

TEST(BaseView, MapsLinearly) {
    struct Case {
        double x, inMin, inMax, outMin, outMax, expected;
    };
    // The result is outMin + (x - inMin) * (outMax - outMin) / (inMax - inMin). For 2.5 in 0..10
    // onto 100..0 that is 100 - 25 = 75, and 15 in 0..10 onto 0..100 gives 150.
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},
        {2.5, 0, 10, 100, 0, 75},  // a falling range: points drop as time
                                   // passes
        {0, 0, 10, 400, 0, 400},
        {10, 0, 10, 400, 0, 0},
        {15, 0, 10, 0, 100, 150},  // no clamping
        {3, 2, 4, -1, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(BaseView::map(c.x, c.inMin, c.inMax, c.outMin, c.outMax), c.expected)
            << c.x;
    }
}

TEST(PreparedSprite, InitialisesOnceAndLetsTheBackgroundGoOnEachRemoval) {
    engine::Stage stage(360, 640);
    auto owned = std::make_unique<CountingSprite>();
    // This child is the control: it must survive the removals that take the background.
    auto* keep = owned->addChild(std::make_unique<engine::Quad>(1, 1));
    keep->setName("body");
    EXPECT_EQ(owned->inits, 0);

    auto* sprite = stage.addChild(std::move(owned));
    EXPECT_EQ(sprite->inits, 1);
    EXPECT_TRUE(sprite->isInitialised());
    auto* background = sprite->getChildByName("background");
    ASSERT_NE(background, nullptr);
    engine::LifeToken backgroundAlive = background->lifeToken();

    // The background leaves the sprite at once but is destroyed only by disposePending, so the two
    // are checked separately.
    auto taken = stage.removeChild(sprite);
    EXPECT_EQ(sprite->finishes, 1);
    EXPECT_EQ(sprite->getChildByName("background"), nullptr);
    EXPECT_EQ(sprite->getChildByName("body"), keep);
    engine::disposePending();
    EXPECT_FALSE(engine::isAlive(backgroundAlive));

    // Back on the stage it is not built again; leaving once more finds no background to let go.
    stage.addChild(std::move(taken));
    EXPECT_EQ(sprite->inits, 1);
    auto again = stage.removeChild(sprite);
    EXPECT_EQ(sprite->finishes, 2);
    // Just the body is left, since init did not run again to add a second background.
    EXPECT_EQ(sprite->numChildren(), 1);
}

TEST(PreparedSprite, FinishesWhenAnAncestorLeavesTheStage) {
    engine::Stage stage(360, 640);
    auto* holder = stage.addChild(std::make_unique<engine::Sprite>());
    auto* sprite = holder->addChild(std::make_unique<CountingSprite>());
    EXPECT_EQ(sprite->inits, 1);
    // The sprite stays a child of the holder, and holding the holder keeps it alive for the checks
    // below.
    auto taken = stage.removeChild(holder);
    EXPECT_EQ(sprite->finishes, 1);
    EXPECT_EQ(sprite->getChildByName("background"), nullptr);
}

}  // namespace
