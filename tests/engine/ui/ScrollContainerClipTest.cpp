#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiEvents.h"

using namespace engine;

namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kGreen = 0x00ff00;

// A white 50 by 50 stage (100 by 100 pixels) with a 30 by 20 scroller at (5, 5), so the view
// covers the pixels from (10, 10) to (70, 50). Its one item, 40 by 30 at (10, 0) in the
// content, reaches past the view's right and bottom edges.
struct ClippedScroller : ::testing::Test {
    HeadlessHost host{100, 100};
    ScrollContainer* scroller;
    Quad* item;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("scroller-clip-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");

    ClippedScroller() {
        host.stage().setColor(kWhite);
        scroller = host.stage().addChild(std::make_unique<ScrollContainer>(30, 20));
        scroller->setPosition(5, 5);
        item = scroller->addItem(std::make_unique<Quad>(40, 30, kGreen));
        item->setX(10);
    }
    ~ClippedScroller() override { std::filesystem::remove(file); }

    Bitmap shot() {
        Bitmap bitmap;
        EXPECT_TRUE(host.shot(file.string()));
        EXPECT_TRUE(loadPng(file.string(), bitmap));
        return bitmap;
    }
};

std::uint32_t colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.pixel(x, y);
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

TEST_F(ClippedScroller, AnItemAcrossTheViewsEdgeIsCutAtTheEdge) {
    struct Case {
        const char* what;
        int x, y;
        std::uint32_t color;
    };
    const Case atRest[] = {
        {"inside the view", 50, 30, kGreen},
        {"the last column inside", 69, 30, kGreen},
        {"the first column past the right edge", 70, 30, kWhite},
        {"far past the right edge", 85, 30, kWhite},
        {"the last row inside", 50, 49, kGreen},
        {"the first row past the bottom edge", 50, 50, kWhite},
        {"left of the item", 25, 30, kWhite},
    };
    Bitmap frame = shot();
    for (const Case& c : atRest) EXPECT_EQ(colorAt(frame, c.x, c.y), c.color) << c.what;

    // Scrolled to its end the item starts 10 units left of the view.
    scroller->setHorizontalScrollPosition(20);
    ASSERT_FLOAT_EQ(item->getBounds(&host.stage()).x, -5);
    const Case scrolled[] = {
        {"left of the view", 5, 30, kWhite},
        {"the last column left of the view", 9, 30, kWhite},
        {"the first column inside", 10, 30, kGreen},
        {"the last column inside", 69, 30, kGreen},
        {"past the right edge", 70, 30, kWhite},
    };
    frame = shot();
    for (const Case& c : scrolled) EXPECT_EQ(colorAt(frame, c.x, c.y), c.color) << c.what;
}

TEST_F(ClippedScroller, ANestedScrollerShowsOnlyWhereBothViewsOverlap) {
    // An inner view of 30 by 10 at (20, 15) in the outer content: it pokes out of the outer view
    // to the right and below; its item fills it and more.
    auto inner = std::make_unique<ScrollContainer>(30, 10);
    inner->setPosition(20, 15);
    inner->addItem(std::make_unique<Quad>(60, 20, 0x0000ff));
    item->setVisible(false);
    scroller->addItem(std::move(inner));
    Bitmap frame = shot();
    // The inner view covers pixels (50, 40) to (110, 60); the outer one ends at (70, 50).
    EXPECT_EQ(colorAt(frame, 60, 45), 0x0000ffu);
    EXPECT_EQ(colorAt(frame, 75, 45), kWhite) << "outside the outer view";
    EXPECT_EQ(colorAt(frame, 60, 55), kWhite) << "outside the outer view";
    EXPECT_EQ(colorAt(frame, 45, 45), kWhite) << "outside the inner view";
}

TEST_F(ClippedScroller, ATouchOnTheCutOffPartOfAnItemMissesIt) {
    // A button behind the scroller catches what the scroller lets through.
    auto behind = std::make_unique<Quad>(50, 50, kWhite);
    behind->setName("behind");
    host.stage().addChildAt(std::move(behind), 0);
    item->setVisible(false);
    auto made = std::make_unique<Button>();
    made->setName("straddling");
    made->setFlatSkin(kGreen);
    made->setWidth(40);
    made->setHeight(30);
    made->setPosition(10, 0);
    Button* button = scroller->addItem(std::move(made));
    int triggered = 0;
    Handle counter = button->addEventListener(kEventTriggered, [&](Event&) { ++triggered; });
    // The button spans (20, 5) to (60, 35) on the stage; the view ends at x 35 and y 25.
    EXPECT_EQ(host.tap(Point{45, 15}), "behind") << "right of the view";
    EXPECT_EQ(host.tap(Point{30, 30}), "behind") << "below the view";
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(host.tap(Point{30, 15}), "straddling");
    EXPECT_EQ(triggered, 1);
}

}  // namespace
