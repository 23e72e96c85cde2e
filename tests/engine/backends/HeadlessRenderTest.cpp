#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/backends/headless/CountingRenderer.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlTexturePage.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"

using namespace engine;

namespace {
struct Rgba {
    int r, g, b, a;
};

// Draws the host's stage to a PNG and reads one native pixel back.
struct ShotFixture : ::testing::Test {
    HeadlessHost host{100, 100};
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("engine-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    ~ShotFixture() override { std::filesystem::remove(file); }

    Rgba pixel(int x, int y) {
        EXPECT_TRUE(host.shot(file.string()));
        Bitmap bitmap;
        EXPECT_TRUE(loadPng(file.string(), bitmap));
        const std::uint8_t* p = bitmap.pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // A page whose every pixel is `r, g, b, a` (straight alpha).
    std::shared_ptr<TexturePage> page(int r, int g, int b, int a) {
        Bitmap bitmap(8, 8);
        for (int i = 0; i < 64; ++i) {
            std::uint8_t* p = &bitmap.rgba[i * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
        return host.renderer().createPage(bitmap, false);
    }
};

void expectNear(Rgba got, Rgba want) {
    EXPECT_NEAR(got.r, want.r, 3);
    EXPECT_NEAR(got.g, want.g, 3);
    EXPECT_NEAR(got.b, want.b, 3);
}
}  // namespace

TEST_F(ShotFixture, FlatQuadsBlendWithTheirAlpha) {
    host.stage().setColor(0xffffff);
    auto* quad = host.stage().addChild(std::make_unique<Quad>(25, 25, 0xff0000));
    quad->setAlpha(0.5f);
    expectNear(pixel(10, 10), {255, 128, 128, 255});
    expectNear(pixel(80, 80), {255, 255, 255, 255});
}

TEST_F(ShotFixture, TintAndAlphaOnASemiTransparentPicture) {
    // A white picture at half its own opacity, tinted green, drawn at half alpha over blue:
    // coverage 0.25 of pure green, 0.75 of the blue below.
    host.stage().setColor(0x0000ff);
    Texture texture(page(255, 255, 255, 128), {0, 0, 8, 8}, 0.16f, "half.png");
    auto* image = host.stage().addChild(std::make_unique<Image>(&texture));
    image->setColor(0x00ff00);
    image->setAlpha(0.5f);
    expectNear(pixel(20, 20), {0, 64, 191, 255});
}

TEST_F(ShotFixture, StraightAlphaPictureKeepsItsColourUnderATint) {
    // Straight alpha: the colour of a half-transparent red pixel is full red, not darkened.
    host.stage().setColor(0x000000);
    Texture texture(page(255, 0, 0, 128), {0, 0, 8, 8}, 0.16f);
    auto* image = host.stage().addChild(std::make_unique<Image>(&texture));
    image->setColor(0xff8080);  // halves green and blue, which are 0 anyway
    expectNear(pixel(20, 20), {128, 0, 0, 255});
}

TEST_F(ShotFixture, DrawOrderPutsTheLastChildOnTop) {
    host.stage().addChild(std::make_unique<Quad>(50, 50, 0xff0000));
    host.stage().addChild(std::make_unique<Quad>(50, 50, 0x00ff00))->setPosition(10, 10);
    expectNear(pixel(5, 5), {255, 0, 0, 255});
    expectNear(pixel(40, 40), {0, 255, 0, 255});
}

TEST_F(ShotFixture, QuadsDrawnOutOfTurnShowAsIfDrawnInTurn) {
    // Keys on a grey ground: red faces with green labels, the last face blue and over the label
    // before it. The second face is drawn with the first, before the first label; the blue face
    // touches the second label, so it stays after it.
    host.stage().setColor(0x000000);
    const float unit = 100 / host.stage().stageWidth();
    auto quad = [&](float x, float width, std::uint32_t color) {
        host.stage()
            .addChild(std::make_unique<Quad>(width / unit, 60 / unit, color))
            ->setPosition(x / unit, 20 / unit);
    };
    Texture label(page(0, 255, 0, 255), {0, 0, 8, 8}, 8 * unit / 20);
    auto addLabel = [&](float x) {
        host.stage().addChild(std::make_unique<Image>(&label))->setPosition(x / unit, 40 / unit);
    };
    quad(0, 100, 0x808080);
    quad(5, 30, 0xff0000);
    addLabel(10);
    quad(40, 30, 0xff0000);
    addLabel(45);
    quad(60, 35, 0x0000ff);
    struct Expected {
        int x;
        Rgba colour;
    };
    for (const Expected& e : {Expected{20, {0, 255, 0, 255}}, Expected{38, {128, 128, 128, 255}},
                              Expected{42, {255, 0, 0, 255}}, Expected{50, {0, 255, 0, 255}},
                              Expected{62, {0, 0, 255, 255}}, Expected{90, {0, 0, 255, 255}}}) {
        SCOPED_TRACE(e.x);
        expectNear(pixel(e.x, 50), e.colour);
    }
    EXPECT_EQ(host.renderer().lastDrawCalls(), 3);
}

TEST(RenderBatching, ConsecutiveQuadsOfOnePageShareOneDrawCall) {
    HeadlessHost host(200, 200);
    Bitmap bitmap(16, 16);
    auto pageA = host.renderer().createPage(bitmap);
    auto pageB = host.renderer().createPage(bitmap);
    Texture a1(pageA, {0, 0, 8, 8}), a2(pageA, {8, 0, 8, 8}), b(pageB, {0, 0, 8, 8});
    Stage& stage = host.stage();
    for (const Texture* t : {&a1, &a2, &a1}) stage.addChild(std::make_unique<Image>(t));
    stage.addChild(std::make_unique<Image>(&b));
    stage.addChild(std::make_unique<Quad>(5, 5));
    stage.addChild(std::make_unique<Image>(&a2));
    auto* invisible = stage.addChild(std::make_unique<Image>(&b));
    invisible->setVisible(false);
    auto* clear = stage.addChild(std::make_unique<Image>(&b));
    clear->setAlpha(0);
    CountingRenderer counter;
    stage.renderFrame(host.app().batch());
    counter.draw(host.app().batch(), 0, Damage{});
    // a a a | b | flat | a; the invisible and the clear picture draw nothing.
    EXPECT_EQ(counter.lastDrawCalls(), 4);
    EXPECT_EQ(counter.lastVertices(), 6 * 4);
    EXPECT_EQ(counter.lastIndices(), 6 * 6);
    host.renderer().draw(host.app().batch(), 0, Damage{});
    EXPECT_EQ(host.renderer().lastDrawCalls(), 4);
}

TEST(TexturePages, ReloadRecreatesMadeAndLoadedPages) {
    HeadlessHost host(10, 10);
    Bitmap bitmap(2, 3);
    bitmap.pixel(1, 1)[0] = 200;
    auto made = host.renderer().createPage(bitmap);
    std::string file = testing::TempDir() + "reload-" + std::to_string(::getpid()) + ".png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
    auto loaded = host.renderer().loadPage(file);
    ASSERT_NE(loaded, nullptr);
    std::remove(file.c_str());
    host.renderer().reloadTextures();  // as after SDL_RENDER_DEVICE_RESET
    auto* madePage = dynamic_cast<SdlTexturePage*>(made.get());
    ASSERT_NE(madePage, nullptr);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(madePage->texture(), nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(std::pair(w, h), std::pair(2, 3));
    // The loaded page's file is gone: its reload fails, reported, and leaves no stale texture.
    EXPECT_EQ(dynamic_cast<SdlTexturePage*>(loaded.get())->texture(), nullptr);
}

TEST_F(ShotFixture, APaintedPageIsPaintedAgainAfterTheGpuLostIt) {
    Bitmap first(8, 8);
    int paints = 0;
    // The first picture is kept nowhere: after the loss the page shows what the painter paints.
    auto repaint = [&paints] {
        ++paints;
        Bitmap green(8, 8);
        for (int i = 0; i < 64; ++i) green.rgba[i * 4 + 1] = green.rgba[i * 4 + 3] = 255;
        return green;
    };
    auto painted = host.renderer().createPaintedPage(first, repaint, false);
    Texture texture(painted, {0, 0, 8, 8}, 0.08f);
    host.stage().addChild(std::make_unique<Image>(&texture));
    EXPECT_EQ(paints, 0);
    host.renderer().reloadTextures();
    EXPECT_EQ(paints, 1);
    expectNear(pixel(50, 50), {0, 255, 0, 255});
}

TEST(TexturePages, MissingPngIsReportedNotFatal) {
    HeadlessHost host(10, 10);
    EXPECT_EQ(host.renderer().loadPage("/nonexistent/picture.png"), nullptr);
}
