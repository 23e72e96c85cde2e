/*
 * Checks which object receives each phase of a touch and in which coordinates. The fixture sends
 * native pixels into the stage and logs deliveries through a listener on each object it adds, so a
 * test compares the log with the expected order of names and phases. Objects added later lie on
 * top of earlier siblings, which many of the expectations rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"

using namespace engine;

namespace {
// One delivery as the target saw it. The name is copied, so the log does not depend on the object
// later.
struct Record {
    std::string target;
    TouchPhase phase;
    Point local;
};

// A stage of 100x100 units drawn at 2 native pixels a unit, with named quads.
struct TouchFixture : ::testing::Test {
    Stage stage{100, 100};
    std::vector<Record> records;
    // Holds the listeners for the length of the test. It is declared after the stage and so is
    // destroyed before it.
    std::vector<Handle> handles;

    TouchFixture() { stage.setViewport({0, 0, 200, 200}); }

    template <class T>
    T* add(Sprite& parent, std::unique_ptr<T> object, const char* name, float x, float y) {
        // Ownership passes to the parent here, and the raw pointer stays usable only while the
        // object remains in the tree.
        T* raw = parent.addChild(std::move(object));
        raw->setName(name);
        raw->setPosition(x, y);
        handles.push_back(raw->addEventListener(kEventTouch, [this, raw](Event& e) {
            const Touch& touch = static_cast<TouchEvent&>(e).touch();
            // Record only where the touch arrives, not the bubbling.
            if (e.target() != raw) return;
            // The location is converted at delivery time, so later changes to the object's
            // transform do not alter the log.
            records.push_back({raw->name(), touch.phase, touch.getLocation(raw)});
        }));
        return raw;
    }
    // A tap at stage units (x, y), sent in native pixels.
    void tap(float x, float y, int finger = 0) {
        // Doubling undoes the viewport scale: 200 pixels over 100 units. Direct calls to
        // handleTouch in the tests below use pixels, so 110 there means unit 55.
        stage.handleTouch(finger, TouchPhase::Began, {2 * x, 2 * y});
        stage.handleTouch(finger, TouchPhase::Ended, {2 * x, 2 * y});
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> list;
        for (const auto& r : records) list.push_back(r.target);
        return list;
    }
};
}  // namespace

TEST_F(TouchFixture, TopmostWinsAndLocalPositionsAreInTheTargetsSpace) {
    add(stage, std::make_unique<Quad>(50, 50), "bottom", 0, 0);
    auto* top = add(stage, std::make_unique<Quad>(20, 20), "top", 10, 10);
    top->setScale(0.5f);  // covers 10..20
    tap(15, 15);
    tap(30, 30);
    ASSERT_EQ(targets(), (std::vector<std::string>{"top", "top", "bottom", "bottom"}));
    // The tap at 15 is 5 units from the quad's origin at 10, and dividing by the scale of 0.5
    // gives 10 in its own space.
    EXPECT_NEAR(records[0].local.x, 10, 1e-4);
    EXPECT_NEAR(records[0].local.y, 10, 1e-4);
    EXPECT_EQ(records[0].phase, TouchPhase::Began);
    EXPECT_EQ(records[1].phase, TouchPhase::Ended);
}

TEST_F(TouchFixture, InvisibleAndUntouchableObjectsAreSkipped) {
    add(stage, std::make_unique<Quad>(50, 50), "bottom", 0, 0);
    auto* hidden = add(stage, std::make_unique<Quad>(50, 50), "hidden", 0, 0);
    auto* glass = add(stage, std::make_unique<Quad>(50, 50), "glass", 0, 0);
    auto* group = add(stage, std::make_unique<Sprite>(), "group", 0, 0);
    // This is the topmost of four objects covering the same area, so the tap reaches "bottom" only
    // if the group, the glass and the hidden quad are all passed over.
    add(*group, std::make_unique<Quad>(50, 50), "inGroup", 0, 0);
    hidden->setVisible(false);
    glass->setTouchable(false);
    group->setTouchable(false);  // hides its children from touches too
    tap(5, 5);
    EXPECT_EQ(targets(), (std::vector<std::string>{"bottom", "bottom"}));
    records.clear();
    group->setTouchable(true);
    tap(5, 5);
    EXPECT_EQ(targets(), (std::vector<std::string>{"inGroup", "inGroup"}));
}

TEST_F(TouchFixture, TouchStaysWithItsTargetAndBubbles) {
    auto* parent = add(stage, std::make_unique<Sprite>(), "parent", 0, 0);
    add(*parent, std::make_unique<Quad>(20, 20), "button", 0, 0);
    add(stage, std::make_unique<Quad>(20, 20), "other", 50, 50);
    int bubbled = 0;
    // This second listener on the parent counts bubbled events, which the fixture's own listener
    // filters out because their target is the button.
    handles.push_back(parent->addEventListener(kEventTouch, [&](Event&) { ++bubbled; }));
    stage.handleTouch(1, TouchPhase::Began, {10, 10});
    // Pixel 120 is unit 60, inside "other", which spans 50 to 70. The target was fixed when the
    // touch began, so the button still gets the move and the end.
    stage.handleTouch(1, TouchPhase::Moved, {120, 120});  // over "other" now
    stage.handleTouch(1, TouchPhase::Ended, {120, 120});
    EXPECT_EQ(targets(), (std::vector<std::string>{"button", "button", "button"}));
    EXPECT_EQ(bubbled, 3);
    EXPECT_EQ(stage.activeTouchCount(), 0);
}

TEST_F(TouchFixture, FingersAreIndependent) {
    add(stage, std::make_unique<Quad>(20, 20), "left", 0, 0);
    add(stage, std::make_unique<Quad>(20, 20), "right", 50, 0);
    stage.handleTouch(1, TouchPhase::Began, {10, 10});
    stage.handleTouch(2, TouchPhase::Began, {110, 10});
    stage.handleTouch(1, TouchPhase::Ended, {10, 10});
    stage.handleTouch(2, TouchPhase::Ended, {110, 10});
    // Each finger's end goes to the quad where that finger began, even though the two touches
    // interleave.
    EXPECT_EQ(targets(), (std::vector<std::string>{"left", "right", "left", "right"}));
}

TEST_F(TouchFixture, ClaimCancelsTheOldTargetAndHandsOverTheRest) {
    auto* scroller = add(stage, std::make_unique<Sprite>(), "scroller", 0, 0);
    add(*scroller, std::make_unique<Quad>(50, 50), "button", 0, 0);
    std::vector<TouchPhase> scrollerPhases;
    handles.push_back(scroller->addEventListener(kEventTouch, [&](Event& e) {
        const Touch& touch = static_cast<TouchEvent&>(e).touch();
        scrollerPhases.push_back(touch.phase);
        // The scroller claims while the move is still bubbling up from the button. Once it is the
        // target itself the test on e.target() fails, so it claims only once.
        if (touch.phase == TouchPhase::Moved && e.target() != scroller) {
            stage.claimTouch(touch.id, scroller);
        }
    }));
    stage.handleTouch(0, TouchPhase::Began, {10, 10});
    // Pixel 60 is unit 30, still over the 50 unit button, so it is the claim and not the position
    // that takes the touch away.
    stage.handleTouch(0, TouchPhase::Moved, {10, 60});
    stage.handleTouch(0, TouchPhase::Moved, {10, 80});
    stage.handleTouch(0, TouchPhase::Ended, {10, 80});
    // The button logs Began, Moved and then Cancelled, the last caused by the claim. The second
    // Moved and the Ended go to the scroller as their target.
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"button", "button", "button", "scroller", "scroller"}));
    EXPECT_EQ(records[2].phase, TouchPhase::Cancelled);
    EXPECT_EQ(scrollerPhases.back(), TouchPhase::Ended);
}

TEST_F(TouchFixture, GoingToTheBackgroundCancelsEveryFinger) {
    add(stage, std::make_unique<Quad>(50, 50), "button", 0, 0);
    stage.handleTouch(0, TouchPhase::Began, {10, 10});
    stage.handleTouch(1, TouchPhase::Began, {20, 20});
    stage.cancelAllTouches();
    stage.handleTouch(0, TouchPhase::Ended, {10, 10});  // the late release goes nowhere
    // Two Began and two Cancelled. The release of finger 0 adds no record, because its touch was
    // already forgotten.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].phase, TouchPhase::Cancelled);
    EXPECT_EQ(records[3].phase, TouchPhase::Cancelled);
    EXPECT_EQ(stage.activeTouchCount(), 0);
}

TEST_F(TouchFixture, EmptyStageAreaGoesToTheStageAndOutsideToNobody) {
    int onStage = 0;
    handles.push_back(stage.addEventListener(kEventTouch, [&](Event&) { ++onStage; }));
    tap(90, 90);
    // One tap counts twice, as Began and Ended, and with no child under it the stage itself is the
    // target.
    EXPECT_EQ(onStage, 2);
    // Unit 150 lies beyond the 100 unit width, so neither phase is delivered and the count stays
    // at 2.
    tap(150, 10);
    EXPECT_EQ(onStage, 2);
}
