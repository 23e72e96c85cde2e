#include "UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/RenderBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiEvents.h"

using engine::Button;
using engine::ScrollContainer;

namespace {

// A paged container 320 by 200 at y = 100 with three pages, each with a button at (100, 50)
// in page space, 100 by 50.
class ScrollContainerTest : public UiFixture {
protected:
    ScrollContainerTest() {
        auto made = std::make_unique<ScrollContainer>(320, 200);
        made->setPosition(0, 100);
        made->setSnapToPages(true);
        scroller = stage().addChild(std::move(made));
        for (int page = 0; page < 3; ++page) {
            auto background = std::make_unique<engine::Quad>(320, 200, 0x202020 * (page + 1));
            background->setX(320.0f * page);
            scroller->addItem(std::move(background));
            auto button = std::make_unique<Button>();
            button->setName("button_" + std::to_string(page));
            button->setFlatSkin(0xFFFFFF);
            button->setWidth(100);
            button->setHeight(50);
            button->setPosition(320.0f * page + 100, 50);
            buttons.push_back(scroller->addItem(std::move(button)));
            taps.push_back(&count(*buttons.back(), engine::kEventTriggered));
        }
        scrolls = &count(*scroller, engine::kEventScroll);
        completes = &count(*scroller, engine::kEventScrollComplete);
    }

    ScrollContainer* scroller;
    std::vector<Button*> buttons;
    std::vector<int*> taps;
    int* scrolls;
    int* completes;
};

TEST_F(ScrollContainerTest, ASwipeOverAButtonTurnsThePageAndNeverTriggersTheButton) {
    // The finger stays over the button all the way (its screen x runs 100 to 200).
    begin(195, 175);
    EXPECT_TRUE(buttons[0]->isDown());
    dragTo(195, 105, 175, 150);
    EXPECT_FALSE(buttons[0]->isDown()) << "the drag must take the touch from the button";
    EXPECT_TRUE(scroller->isScrolling());
    end(105, 175);
    advance(1000);
    EXPECT_EQ(*taps[0], 0);
    EXPECT_EQ(scroller->horizontalPageIndex(), 1);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 320);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_GT(*scrolls, 2);
    EXPECT_EQ(*completes, 1);
}

TEST_F(ScrollContainerTest, ATapOnAButtonTriggersItAndDoesNotScroll) {
    begin(150, 175);
    move(153, 176);  // a wobble below the drag distance
    end(153, 176);
    advance(1000);
    EXPECT_EQ(*taps[0], 1);
    EXPECT_EQ(*scrolls, 0);
    EXPECT_EQ(*completes, 0);
}

TEST_F(ScrollContainerTest, SnapsToTheNearestPageOrThrowsToTheNextOnAFastFlick) {
    struct Case {
        const char* what;
        float from, to;
        double ms;
        int page;
    };
    const Case cases[] = {
        {"a slow drag of less than half a page snaps back", 250, 150, 1000, 0},
        {"a slow drag of more than half a page goes on", 250, 50, 1000, 1},
        {"a fast short flick goes on to the next page", 250, 210, 50, 1},
        {"a slow drag back past the first page's edge snaps back", 50, 250, 1000, 0},
    };
    for (const Case& c : cases) {
        scroller->setHorizontalScrollPosition(0);
        begin(c.from, 250);
        dragTo(c.from, c.to, 250, c.ms);
        end(c.to, 250);
        advance(1000);
        EXPECT_EQ(scroller->horizontalPageIndex(), c.page) << c.what;
        EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 320.0f * c.page) << c.what;
    }
}

TEST_F(ScrollContainerTest, DraggingPastAnEdgeStretchesAndSpringsBack) {
    begin(50, 250);
    dragTo(50, 150, 250, 1000);
    // The finger moved about 94 units past the drag distance; the content follows half way.
    EXPECT_NEAR(scroller->horizontalScrollPosition(), -47, 1);
    end(150, 250);
    advance(1000);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 0);
    EXPECT_EQ(*completes, 1);
}

TEST_F(ScrollContainerTest, ATouchOnMovingContentStopsItAndIsNoTap) {
    begin(250, 250);
    dragTo(250, 200, 250, 50);
    end(200, 250);
    advance(100);
    ASSERT_TRUE(scroller->isScrolling());
    float stopped = scroller->horizontalScrollPosition();
    ASSERT_GT(stopped, 60);
    // Page 1's button is now under x = 300.
    begin(300, 175);
    advance(100);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), stopped);
    end(300, 175);
    advance(1000);
    EXPECT_EQ(*taps[0] + *taps[1], 0);
    float position = scroller->horizontalScrollPosition();
    EXPECT_TRUE(position == 0 || position == 320) << position;
}

TEST_F(ScrollContainerTest, ScrollsToAPageByCallAndReportsTheCompletedScrollOnce) {
    EXPECT_EQ(scroller->horizontalPageCount(), 3);
    EXPECT_FLOAT_EQ(scroller->maxHorizontalScrollPosition(), 640);
    scroller->scrollToPageIndex(2, 0.5);
    advance(250);
    EXPECT_GT(scroller->horizontalScrollPosition(), 320);
    EXPECT_EQ(*completes, 0);
    advance(300);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 640);
    EXPECT_EQ(*completes, 1);
    scroller->scrollToPageIndex(7, 0);
    EXPECT_EQ(scroller->horizontalPageIndex(), 2);
    // The button of the page in view takes taps.
    tap(150, 175);
    EXPECT_EQ(*taps[2], 1);
}

TEST_F(ScrollContainerTest, TouchesOutsideTheViewMissTheContentAndItemsOutsideAreNotDrawn) {
    scroller->setWidth(200);
    // Page 0's background reaches x = 320 but is cut off at the view's edge.
    EXPECT_EQ(stage().hitTest({250, 175}), &stage());
    EXPECT_EQ(stage().hitTest({150, 175}), buttons[0]);
    engine::RenderBatch batch;
    stage().renderFrame(batch);
    // Page 0's background and its button; page 1 lies wholly outside.
    EXPECT_EQ(batch.vertices().size(), 8u);
}

TEST_F(ScrollContainerTest, AFreeContainerComesToRestWhereTheDragLeftIt) {
    scroller->setSnapToPages(false);
    begin(250, 250);
    dragTo(250, 150, 250, 2000);
    advance(200);  // the finger rests before it lifts
    end(150, 250);
    advance(1000);
    // The drag began once the finger had moved the drag distance, about 7 units.
    EXPECT_NEAR(scroller->horizontalScrollPosition(), 93, 1);
    EXPECT_EQ(*completes, 1);
    EXPECT_FALSE(scroller->isScrolling());
}

}  // namespace
