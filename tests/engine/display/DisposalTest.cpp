#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"

using namespace engine;

namespace {
// A screen that raises "end" on a tap and whose owner disposes of it from inside that event.
class Screen : public Sprite {
public:
    explicit Screen(bool* destroyed) : destroyed_(destroyed) {
        addChild(std::make_unique<Quad>(100, 100));
        touch_ = addEventListener(kEventTouch, [this](Event& e) {
            if (static_cast<TouchEvent&>(e).touch().phase != TouchPhase::Ended) return;
            dispatchEventWith("end");
            // Still running on this object after its owner reacted: it must be alive.
            ++handledAfterEnd_;
        });
    }
    ~Screen() override { *destroyed_ = true; }
    int handledAfterEnd_ = 0;

private:
    bool* destroyed_;
    Handle touch_;
};
}  // namespace

TEST(Disposal, OwnerDestroysAScreenFromInsideItsOwnEvent) {
    Stage stage(200, 200);
    bool destroyed = false;
    auto* screen = stage.addChild(std::make_unique<Screen>(&destroyed));
    Handle onEnd =
        screen->addEventListener("end", [&](Event&) { disposeLater(stage.removeChild(screen)); });
    stage.handleTouch(0, TouchPhase::Began, {50, 50});
    EXPECT_FALSE(destroyed);
    stage.handleTouch(0, TouchPhase::Ended, {50, 50});
    // Gone once the touch was delivered, not before (ASan would catch a use after free).
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(Disposal, NestedDeliveryDoesNotDisposeUnderTheOuterOne) {
    Stage stage(200, 200);
    bool destroyed = false;
    auto* screen = stage.addChild(std::make_unique<Screen>(&destroyed));
    bool aliveAfterCancel = false;
    // The stage claims the touch from inside the screen's own listener (as a scroller does);
    // the screen has already queued itself for disposal and still runs afterwards.
    Handle h = screen->addEventListener(kEventTouch, [&](Event& e) {
        if (static_cast<TouchEvent&>(e).touch().phase != TouchPhase::Began) return;
        disposeLater(stage.removeChild(screen));
        stage.claimTouch(0, &stage);
        aliveAfterCancel = !destroyed;
    });
    stage.handleTouch(0, TouchPhase::Began, {50, 50});
    EXPECT_TRUE(aliveAfterCancel);
    EXPECT_TRUE(destroyed);
}

TEST(Disposal, ObjectDestroyedWhileHeldDropsTheRestOfTheTouch) {
    Stage stage(200, 200);
    auto* quad = stage.addChild(std::make_unique<Quad>(100, 100));
    int phases = 0;
    Handle h = quad->addEventListener(kEventTouch, [&](Event&) { ++phases; });
    stage.handleTouch(3, TouchPhase::Began, {10, 10});
    h.reset();
    stage.removeChild(quad);  // destroyed at once, while the finger is down
    stage.handleTouch(3, TouchPhase::Moved, {20, 20});
    stage.handleTouch(3, TouchPhase::Ended, {20, 20});
    EXPECT_EQ(phases, 1);
    EXPECT_EQ(stage.activeTouchCount(), 0);
}

TEST(Disposal, TweenOfADestroyedObjectEndsWithoutCallbacks) {
    Juggler juggler;
    auto quad = std::make_unique<Quad>(10, 10);
    int updates = 0, completes = 0;
    auto tween = std::make_shared<Tween>(quad.get(), 1.0);
    Lifetime counters;
    tween->moveTo(100, 0)
        .onUpdate({counters.token(), [&] { ++updates; }})
        .onComplete({counters.token(), [&] { ++completes; }});
    Handle h = juggler.add(tween, quad->lifeToken());
    juggler.advanceTime(0.5);
    EXPECT_EQ(updates, 1);
    quad.reset();
    juggler.advanceTime(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Disposal, TweenWhoseUpdateDestroysItsTargetStopsWriting) {
    Juggler juggler;
    auto quad = std::make_unique<Quad>(10, 10);
    auto tween = std::make_shared<Tween>(quad.get(), 0.1);
    Lifetime owner;
    tween->moveTo(100, 0).setRepeatCount(0).onUpdate({owner.token(), [&] { quad.reset(); }});
    Handle h = juggler.add(tween, owner.token());
    // One big step spans many runs: after the first update the target is gone (ASan: no write).
    juggler.advanceTime(1.0);
    EXPECT_TRUE(tween->isComplete());
}

TEST(Disposal, AddedListenerThatDestroysTheChild) {
    Stage stage(10, 10);
    auto child = std::make_unique<Quad>(1, 1);
    Quad* raw = child.get();
    int addedToStage = 0;
    Handle a = raw->addEventListener(kEventAdded, [&](Event&) { stage.removeChild(raw); });
    Handle b = raw->addEventListener(kEventAddedToStage, [&](Event&) { ++addedToStage; });
    stage.addChild(std::move(child));
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(addedToStage, 0);
}

TEST(Disposal, DisposePendingTakesObjectsQueuedByDestructors) {
    bool inner = false, outer = false;
    struct Chain : Sprite {
        Chain(bool* mine, bool* next) : mine_(mine), next_(next) {}
        ~Chain() override {
            *mine_ = true;
            if (next_) disposeLater(std::make_unique<Chain>(next_, nullptr));
        }
        bool* mine_;
        bool* next_;
    };
    disposeLater(std::make_unique<Chain>(&outer, &inner));
    EXPECT_FALSE(outer);
    disposePending();
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
}
