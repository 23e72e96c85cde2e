/*
 * Checks that drawing just the changed rectangles into a picture kept between frames gives the
 * same pixels as drawing the scene whole. The fixture builds a small scene with a patterned
 * picture, a turned copy, a label and a clipped view. A test changes the tree, advances the host
 * so that a frame can be drawn, and then calls mismatch(). That call itself redraws the whole
 * picture, so the next change starts from a complete one. Other tests read the frame costs passed
 * to onFrame to see how much was drawn, or that nothing was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScrollContainer.h"

using namespace engine;

namespace {

// The size serves both the fixture's host and the loops in mismatch(), so the comparison covers
// the picture to its edges.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A picture whose every pixel differs from its neighbours, so that any shift, scale or filtering
// difference shows.
Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.pixel(x, y);
            // The cast keeps the low eight bits, so values wrap: in row 0, x = 6 gives 222 and x =
            // 7 gives 259, stored as 3. One step in x changes this channel by 37 and one step in y
            // by 11, modulo 256.
            p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
            p[1] = static_cast<std::uint8_t>(y * 53 + x * 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 29);
            // Columns 0, 3, 6 and so on are half transparent, so what lies beneath shows through.
            // An old pixel that was not cleared before drawing over it would change the result.
            p[3] = static_cast<std::uint8_t>(x % 3 == 0 ? 128 : 255);
        }
    }
    return bitmap;
}

// A font of 8 by 9 glyphs cut from a patterned page: every letter draws other pixels.
std::shared_ptr<BitmapFont> patternFont(TextureFactory& factory) {
    auto font = std::make_shared<BitmapFont>("damageFont", 10.0f, 12.0f, 9.0f);
    // 26 letters in cells 10 pixels wide need the page's 260 pixels.
    font->addPage(factory.createPage(pattern(260, 10)));
    int index = 0;
    // Going through a u32string rather than the bare literal leaves out the literal's terminating
    // zero, which would otherwise become a 27th glyph outside the page.
    for (char32_t c : std::u32string(U"abcdefghijklmnopqrstuvwxyz")) {
        Glyph glyph;
        glyph.id = c;
        // The letter c has index 2, so its glyph covers x from 20 to 27 and leaves two unused
        // columns before the next cell.
        glyph.region = {index * 10, 0, 8, 9};
        glyph.xOffset = 1;
        glyph.xAdvance = 10;
        font->addGlyph(glyph);
        ++index;
    }
    return font;
}

// A scene drawn frame by frame into the host's kept picture, as the window draws it; after each
// change the kept picture must equal the same tree drawn whole from nothing.
struct DamageFixture : ::testing::Test {
    // Members are initialised in the order they are declared. The host must come first because the
    // page and the scene objects below are made through it, and the page must come before the
    // picture cut from it.
    HeadlessHost host{kWidth, kHeight};
    std::shared_ptr<TexturePage> page = host.renderer().createPage(pattern(32, 32));
    Texture picture{page, {2, 3, 24, 20}, 1.0f, "pattern"};
    // The stage takes ownership of each child, and these raw pointers only refer to it. Children
    // are added from back to front, and the label comes last, in the constructor.
    Quad* backdrop = host.stage().addChild(std::make_unique<Quad>(50, 40, 0x336699));
    Image* image = host.stage().addChild(std::make_unique<Image>(&picture));
    Image* turned = host.stage().addChild(std::make_unique<Image>(&picture));
    TextField* label = nullptr;
    ScrollContainer* scroller = host.stage().addChild(std::make_unique<ScrollContainer>(30, 20));
    Quad* scrolled = scroller->addItem(std::make_unique<Quad>(80, 20, 0xcc3300));
    std::vector<Handle> handles;
    // The largest cost of a drawn frame since the field was last set to 0.
    std::int64_t mostPixels = 0;

    DamageFixture() {
        // The font is registered before the label is made, since the label's format refers to it
        // by name. The registry is not part of the fixture, so the destructor must take the font
        // out again.
        FontRegistry::add(patternFont(host.renderer()));
        label = host.stage().addChild(
            std::make_unique<TextField>("abc", TextFormat{.font = "damageFont"}));
        host.stage().setColor(0x204020);
        backdrop->setPosition(5, 5);
        image->setPosition(10, 12);
        turned->setPosition(40, 20);
        turned->setRotation(0.4f);
        label->setPosition(8, 30);
        scroller->setPosition(20, 40);
        scrolled->setAlpha(0.7f);
        host.drawFramesOn(&host.renderer());
        host.onFrame([this](const FrameCost& cost) {
            if (cost.drawn) mostPixels = std::max(mostPixels, cost.pixels);
        });
        // 20 ms is longer than one frame at 60 per second, about 16.7 ms, so the first picture
        // exists before a test makes its change.
        host.advance(20);
    }
    ~DamageFixture() override { FontRegistry::remove("damageFont"); }

    // The first pixel where the kept picture and a whole redraw differ, or "" when none does.
    std::string mismatch() {
        // The kept picture has to be copied before redrawWhole(), which replaces the pixels that
        // picture() returns. In the other order the whole redraw would be compared with itself.
        Bitmap kept = host.picture();
        host.redrawWhole();
        Bitmap whole = host.picture();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 4; ++c) {
                    if (kept.pixel(x, y)[c] != whole.pixel(x, y)[c]) {
                        return "pixel " + std::to_string(x) + "," + std::to_string(y) +
                               " channel " + std::to_string(c) + ": kept " +
                               std::to_string(kept.pixel(x, y)[c]) + ", whole " +
                               std::to_string(whole.pixel(x, y)[c]);
                    }
                }
            }
        }
        return "";
    }
    Handle add(std::shared_ptr<Animatable> animation, const DisplayObject& owner) {
        return host.app().juggler().add(std::move(animation), owner.lifeToken());
    }
};

}  // namespace

TEST_F(DamageFixture, EveryChangeDrawnIntoTheKeptPictureEqualsAWholeRedraw) {
    ASSERT_EQ(mismatch(), "") << "the first frame";
    struct Case {
        std::string change;
        std::function<void()> apply;
    };
    // The cases share one scene and depend on their order. The move to 30.4 starts from 30, the
    // child removed is the quad added just before it, and "shown again" needs the hiding ahead of
    // it.
    const std::vector<Case> cases = {
        {"a picture moved by whole pixels", [&] { image->setPosition(30, 14); }},
        {"a picture moved by part of a pixel", [&] { image->setPosition(30.4f, 14.7f); }},
        {"a picture moved by part of a pixel over a pixel's edge",
         [&] { image->setPosition(31.1f, 14.9f); }},
        {"a turned picture turned further", [&] { turned->setRotation(0.9f); }},
        {"a picture scaled", [&] { image->setScale(1.5f); }},
        {"alpha", [&] { image->setAlpha(0.45f); }},
        {"a tint", [&] { turned->setColor(0xff8040); }},
        {"a label's text", [&] { label->setText("zyxw"); }},
        {"a shorter label text", [&] { label->setText("q"); }},
        {"a child added over another",
         [&] {
             auto* over = host.stage().addChild(std::make_unique<Quad>(20, 20, 0xffffff));
             over->setPosition(12, 10);
             // At half alpha, drawing the quad a second time without clearing beneath it would
             // give another colour, which an opaque quad would hide.
             over->setAlpha(0.5f);
         }},
        {"a child removed",
         [&] { host.stage().getChildAt(host.stage().numChildren() - 1)->removeFromParent(); }},
        {"a child sent under another", [&] { host.stage().setChildIndex(image, 0); }},
        {"a child hidden", [&] { turned->setVisible(false); }},
        {"a child shown again", [&] { turned->setVisible(true); }},
        {"content scrolled inside its clip", [&] { scroller->setHorizontalScrollPosition(13.5f); }},
        {"a clipped view moved", [&] { scroller->setPosition(60, 70); }},
        {"a clipped view narrowed", [&] { scroller->setWidth(18); }},
        {"a flat quad grown", [&] { backdrop->setWidth(70); }},
        {"the clear colour", [&] { host.stage().setColor(0x102030); }},
    };
    for (const auto& c : cases) {
        c.apply();
        host.advance(20);
        EXPECT_EQ(mismatch(), "") << c.change;
    }
}

TEST_F(DamageFixture, ATweenAcrossTwoRectanglesMatchesAWholeRedrawAtEveryFrame) {
    auto* moving = host.stage().addChild(std::make_unique<Quad>(12, 12, 0xffee00));
    auto* other = host.stage().addChild(std::make_unique<Image>(&picture));
    other->setPosition(100, 80);
    moving->setPosition(2, 100);
    auto tween = std::make_shared<Tween>(moving, 0.5);
    tween->moveTo(120, 6).fadeTo(0.3f);
    handles.push_back(add(tween, *moving));
    auto turn = std::make_shared<Tween>(other, 0.5);
    turn->moveTo(90, 60);
    handles.push_back(add(turn, *other));
    host.advance(20);
    // The frame just drawn brought in the two new objects. Its cost is dropped so that the limit
    // below judges only the frames of the movement.
    mostPixels = 0;
    // 34 frames of 16.7 ms make about 567 ms, longer than the tweens' half second, so the frames
    // around and after their end are compared as well.
    for (int frame = 0; frame < 34; ++frame) {
        host.advance(1000.0 / 60.0);
        ASSERT_EQ(mismatch(), "") << "frame " << frame;
    }
    // Two small objects moving: each frame draws their rectangles, not the whole picture.
    EXPECT_GT(mostPixels, 0);
    // The limit is 19200 / 4 = 4800 pixels. It also relies on the whole redraws in mismatch() not
    // being reported as drawn frames, since one of them would cost 19200.
    EXPECT_LT(mostPixels, kWidth * kHeight / 4);
}

TEST_F(DamageFixture, ChangesThatCannotBeSeenDrawNothing) {
    int frames = 0;
    host.onFrame([&](const FrameCost& cost) { frames += cost.drawn ? 1 : 0; });
    struct Case {
        std::string change;
        std::function<void()> apply;
    };
    // Some cases first need a change that can be seen, such as hiding the object. They let that be
    // drawn and set the counter back to 0 before the change under test.
    const std::vector<Case> cases = {
        {"alpha changed by less than one level", [&] { image->setAlpha(1.0f - 0.1f / 255); }},
        {"a hidden object moved",
         [&] {
             turned->setVisible(false);
             host.advance(20);
             frames = 0;
             turned->setX(5);
         }},
        {"a fully transparent object recoloured",
         [&] {
             backdrop->setAlpha(0);
             host.advance(20);
             frames = 0;
             backdrop->setColor(0x00ff00);
         }},
        {"an object put back where it was", [&] { image->setX(image->x()); }},
        {"a move that keeps every corner in its pixel",
         [&] { image->setPosition(image->x() + 0.3f, image->y() + 0.2f); }},
        {"a turned object's move that keeps every corner in its pixel",
         [&] {
             // An earlier case hid this object. Without showing it again the move would draw
             // nothing for the wrong reason.
             turned->setVisible(true);
             host.advance(20);
             frames = 0;
             turned->setPosition(turned->x() + 0.01f, turned->y() + 0.01f);
         }},
    };
    for (const auto& c : cases) {
        frames = 0;
        c.apply();
        // 100 ms covers several frames, so a redraw that came late would be counted too.
        host.advance(100);
        EXPECT_EQ(frames, 0) << c.change;
        // No frame was drawn, so the kept picture is still the old one. Its match with a whole
        // redraw proves that the change really could not be seen.
        EXPECT_EQ(mismatch(), "") << c.change;
    }
}

TEST(DamageSize, AFrameDrawsTheRectanglesBeforeAndAfterAndTheWholeWhenMostChanges) {
    HeadlessHost host(200, 100);
    auto* small = host.stage().addChild(std::make_unique<Quad>(5, 5, 0xff0000));
    small->setPosition(10, 10);
    auto* large = host.stage().addChild(std::make_unique<Quad>(10, 10, 0x00ff00));
    large->setPosition(60, 10);
    std::vector<FrameCost> costs;
    host.drawFramesOn(&host.renderer());
    host.onFrame([&](const FrameCost& cost) {
        if (cost.drawn) costs.push_back(cost);
    });
    host.advance(20);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs.back().pixels, 200 * 100) << "the first frame is drawn whole";
    // Stage units are two native pixels; each rectangle takes a pixel's margin on every side.
    small->setX(20);
    host.advance(20);
    ASSERT_EQ(costs.size(), 2u);
    // The quad is 5 units or 10 pixels wide, and 12 with its margins. It moves from pixel 20 to
    // pixel 40, so the two rectangles do not overlap and cost 144 each, 288 together.
    EXPECT_EQ(costs.back().pixels, 2 * (12 * 12));
    // Nothing in the tree has changed here, so the request alone must bring the whole redraw.
    host.app().redrawNeeded();
    host.advance(20);
    EXPECT_EQ(costs.back().pixels, 200 * 100) << "after the picture was lost";
    large->setPosition(0, 0);
    // Ten units scaled by 8 are 160 pixels, and the height is cut at 100. That covers 16000 of the
    // 20000 pixels, and the frame is then drawn whole instead of by rectangles.
    large->setScale(8);
    host.advance(20);
    EXPECT_EQ(costs.back().pixels, 200 * 100) << "most of the picture changed";
}
