/*
 * Puts coin counters on a test stage and checks the number and the coin they show after display()
 * is called. The balance comes from the UserDataModel singleton, and a counter takes it over at
 * display(), not when it is built or when the balance changes. The constructor's flags choose
 * between a still and an animated coin and between a plain and a counting number. Timed behaviour
 * is driven by scene.advance, so each check belongs to an exact moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScene.h"
#include "controls/CoinsDisplay.h"
#include "engine/display/MovieClip.h"
#include "models/UserDataModel.h"

namespace {

class CoinsDisplayTest : public ::testing::Test {
protected:
    // Brings the shared balance to an exact value by emptying it first. A counter already on the
    // stage shows it after its next display().
    void setCoins(std::int64_t coins) {
        UserDataModel& player = UserDataModel::getInstance();
        player.removeCoins(player.getCoins());
        player.addCoins(coins);
    }

    GameScene scene;
};

TEST_F(CoinsDisplayTest, PlainLabelGroupsTheBalanceByThousands) {
    struct Case {
        std::int64_t coins;
        const char* shown;
    };
    // The cases cover no separator, one and two, with 999 as the last value before a comma
    // appears.
    const Case cases[] = {{1500, "1,500"}, {0, "0"}, {999, "999"}, {1234567, "1,234,567"}};
    auto* coins = scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, false, false));
    // The new player already has coins at this point, so "0" shows that building the counter does
    // not read the balance.
    EXPECT_EQ(coins->text(), "0") << "before display";
    for (const Case& c : cases) {
        setCoins(c.coins);
        coins->display();
        EXPECT_EQ(coins->text(), c.shown);
        EXPECT_EQ(scene.textOf("coinsLabel"), c.shown);
    }
}

TEST_F(CoinsDisplayTest, ANewPlayerSees1500CoinsAs1Comma500) {
    auto* coins = scene.stage().addChild(std::make_unique<CoinsDisplay>());
    coins->display();
    EXPECT_EQ(coins->text(), "1,500");
}

TEST_F(CoinsDisplayTest, CountingLabelCountsUpToTheBalanceAndPassesOnComplete) {
    setCoins(1500);
    auto* coins =
        scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, true, true, 1000));
    int completed = 0;
    engine::Handle done = coins->addEventListener("complete", [&](engine::Event&) { ++completed; });
    // The start value is shown as given, without a comma; the values counted afterwards are
    // grouped.
    EXPECT_EQ(coins->text(), "1000");
    scene.takeSounds();
    coins->display();
    std::vector<std::string> sounds = scene.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Counter"), 1);
    // The gap of 500 is counted in tenths of 50, so one tick of 100 ms leads from 1,000 to 1,050.
    // The remaining nine ticks fit into the second that follows.
    scene.advance(100);
    EXPECT_EQ(coins->text(), "1,050");
    scene.advance(1000);
    EXPECT_EQ(coins->text(), "1,500");
    EXPECT_EQ(completed, 1);

    coins->setPlaySound(false);
    // The next count begins at 1,500, where the last one ended, and "complete" is sent again even
    // though the sound is off.
    setCoins(1600);
    coins->display();
    sounds = scene.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Counter"), 0);
    scene.advance(1100);
    EXPECT_EQ(coins->text(), "1,600");
    EXPECT_EQ(completed, 2);
}

TEST_F(CoinsDisplayTest, TheAnimatedCoinPlaysOnceAtEachDisplay) {
    auto* coins = scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, true, false));
    auto* clip = dynamic_cast<engine::MovieClip*>(scene.host.find("coin"));
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->numFrames(), 1);
    scene.advance(500);
    EXPECT_EQ(clip->currentFrame(), 0) << "still until display";
    coins->display();
    // Frames divided by frames per second gives the clip's length, here in milliseconds; the extra
    // 100 lets it come to rest on its last frame.
    scene.advance(1000.0 * clip->numFrames() / CoinsDisplay::COIN_ANIMATION_FPS + 100);
    EXPECT_EQ(clip->currentFrame(), clip->numFrames() - 1);
    EXPECT_FALSE(clip->isPlaying());
    coins->display();
    // The clip stood on its last frame, so a frame strictly between the first and the last proves
    // that it was rewound. 50 ms is short enough to catch it on the way.
    scene.advance(50);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_GT(clip->currentFrame(), 0) << "the second display moves the clip too";
    EXPECT_LT(clip->currentFrame(), clip->numFrames() - 1);
    scene.advance(1000.0 * clip->numFrames() / CoinsDisplay::COIN_ANIMATION_FPS + 100);
    EXPECT_EQ(clip->currentFrame(), clip->numFrames() - 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(CoinsDisplayTest, StillCoinIsTheCoinPictureWithTheNumberToItsRight) {
    auto* coins = scene.stage().addChild(std::make_unique<CoinsDisplay>(20, false, false, false));
    coins->display();
    auto* coin = dynamic_cast<engine::Image*>(scene.host.find("coin"));
    ASSERT_NE(coin, nullptr);
    // Both kinds of coin are named "coin" and both pass as an Image, so the still one is told
    // apart by not being a MovieClip.
    EXPECT_EQ(dynamic_cast<engine::MovieClip*>(coin), nullptr);
    ASSERT_NE(coin->texture(), nullptr);
    EXPECT_EQ(coin->texture()->name(), "coin.png");
    engine::Rect picture = coin->getBounds(&scene.stage());
    engine::Rect label = scene.host.find("coinsLabel")->getBounds(&scene.stage());
    EXPECT_LE(picture.right(), label.x);
    // The middles of coin and number may differ by up to a fifth of the coin's height.
    EXPECT_NEAR(picture.y + picture.height / 2, label.y + label.height / 2, picture.height * 0.2f);
    EXPECT_GE(coins->width(), picture.width + label.width);
}

}  // namespace
