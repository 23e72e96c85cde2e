/*
 * Checks the notification banner from three sides: the quads its box is made of, the timetable of
 * its visit, and the layout of its picture and texts. The box test calls the static builder
 * directly, while the other two put a banner on the stage of a GameScene and step the clock with
 * advance, so positions are read at exact moments.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScene.h"
#include "engine/display/Stage.h"
#include "views/NotificationView.h"

namespace {

TEST(NotificationView, BoxWithBorderIsAFillAndFourStripsAtSeventyPercent) {
    auto box = NotificationView::getBoxWithBorder(200, 50, 0x112233, 0xFFFFFF, 3);
    const auto& quads = box->entries();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0].color, 0x112233u);
    EXPECT_FLOAT_EQ(quads[0].alpha, 1);
    EXPECT_FLOAT_EQ(quads[0].rect.width, 200);
    EXPECT_FLOAT_EQ(quads[0].rect.height, 50);
    struct Strip {
        float x, y, width, height;
    };
    // The order is left, top, right, bottom. With border 3 on a 200 by 50 box, the right strip
    // starts at 200 - 3 = 197 and the bottom one at 50 - 3 = 47. Each strip runs the full side, so
    // two of them overlap in every corner.
    const Strip strips[] = {{0, 0, 3, 50}, {0, 0, 200, 3}, {197, 0, 3, 50}, {0, 47, 200, 3}};
    for (int i = 0; i < 4; ++i) {
        const auto& q = quads[i + 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(q.color, 0xFFFFFFu);
        EXPECT_FLOAT_EQ(q.alpha, 0.7f);
        EXPECT_FLOAT_EQ(q.rect.x, strips[i].x);
        EXPECT_FLOAT_EQ(q.rect.y, strips[i].y);
        EXPECT_FLOAT_EQ(q.rect.width, strips[i].width);
        EXPECT_FLOAT_EQ(q.rect.height, strips[i].height);
    }
    // Without colours and thickness the fill is white, the border black and one point wide. Entry
    // 1 is the left strip, so its width is the thickness.
    auto plain = NotificationView::getBoxWithBorder(10, 10);
    EXPECT_EQ(plain->entries()[0].color, 0xFFFFFFu);
    EXPECT_EQ(plain->entries()[1].color, 0x000000u);
    EXPECT_FLOAT_EQ(plain->entries()[1].rect.width, 1);
}

TEST(NotificationView, DropsInStaysThreeSecondsAndIsGoneAboutFourSecondsAfterItWasAdded) {
    GameScene scene;
    auto* screen = scene.stage().addChild(std::make_unique<engine::Sprite>());
    // Sounds from before the banner are thrown away here, so the count below belongs to adding it.
    scene.takeSounds();
    auto* banner = screen->addChild(
        std::make_unique<NotificationView>("Level 2 unlocked", "200 coins", "coin.png", 0x9B59B6));
    // The banner pointer dangles once the view is gone, so its end is checked through this token
    // and the parent's child count.
    engine::LifeToken alive = banner->lifeToken();
    std::vector<std::string> sounds = scene.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Achievement"), 1);

    float height = banner->height();
    EXPECT_LE(banner->y() + height, 0.5f) << "starts above the stage";
    engine::Rect box = banner->getBounds(&scene.stage());
    EXPECT_NEAR(box.x + box.width / 2, scene.stage().stageWidth() / 2, 1);

    // The steps add up to 600, 3400, 3800 and 4200 ms after the banner was added.
    scene.advance(600);
    EXPECT_FLOAT_EQ(banner->y(), 0);
    scene.advance(2800);
    EXPECT_FLOAT_EQ(banner->y(), 0) << "still shown at 3.4 s";
    scene.advance(400);
    EXPECT_LT(banner->y(), 0) << "leaving at 3.8 s";
    EXPECT_FALSE(alive.expired());
    scene.advance(400);
    EXPECT_TRUE(alive.expired()) << "gone at 4.2 s";
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST(NotificationView, TextsSitRightOfThePictureInsideTheBox) {
    GameScene scene;
    scene.stage().addChild(std::make_unique<NotificationView>("Challenge complete", "100 coins",
                                                              "coin.png", 0x27AE60));
    // The drop is over by 600 ms, so the bounds below are those of the banner at rest.
    scene.advance(600);
    engine::Rect box = scene.host.find("notificationView")->getBounds(&scene.stage());
    engine::Rect icon = scene.host.find("notificationIcon")->getBounds(&scene.stage());
    engine::Rect first = scene.host.find("notificationMessage")->getBounds(&scene.stage());
    engine::Rect second = scene.host.find("notificationMessage2")->getBounds(&scene.stage());
    EXPECT_EQ(scene.textOf("notificationMessage"), "Challenge complete");
    EXPECT_EQ(scene.textOf("notificationMessage2"), "100 coins");
    EXPECT_LE(icon.right(), first.x);
    EXPECT_LE(first.bottom(), second.y + 0.5f);
    for (const engine::Rect& r : {icon, first, second}) {
        EXPECT_GE(r.x, box.x);
        EXPECT_LE(r.right(), box.right() + 0.5f);
        EXPECT_GE(r.y, box.y);
        EXPECT_LE(r.bottom(), box.bottom() + 0.5f);
    }
}

}  // namespace
