/*
 * Checks how the asset loader picks a folder by scale factor, fills its store and announces that
 * it is done, and how icon buttons are sized from the textures it holds. The fixture lends a fixed
 * device to the shared engine services for the length of a test, and its load() sets the scale,
 * starts loading and counts the complete events. Tests that load pictures create a headless host
 * first, then load, and only then ask the store for textures by file name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GameContext.h"
#include "engine/assets/AssetStore.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/Image.h"
#include "engine/runtime/FixedDevice.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "events/AppEvent.h"
#include "utils/AssetLoader.h"
#include "utils/AssetRoot.h"
#include "utils/ViewHelper.h"

namespace {

class AssetLoaderTest : public ::testing::Test {
protected:
    // The device member is built before this body runs and destroyed after the destructor's body,
    // so the services hold its address only while it exists.
    AssetLoaderTest() { engine::services().device = &device; }
    ~AssetLoaderTest() override { engine::services().device = nullptr; }

    // Loads the folder of `scale` and says how often "complete" came.
    int load(int scale) {
        AssetLoader& loader = AssetLoader::getInstance();
        int completes = 0;
        engine::Handle listening =
            loader.addEventListener(AppEvent::COMPLETE, [&](engine::Event&) { ++completes; });
        loader.setScaleFactor(scale);
        loader.loadAssets();
        // The count is read as soon as loadAssets() returns, so callers that expect 1 also require
        // the event to be raised before that return.
        return completes;
    }

    GameContext context;
    engine::FixedDevice device;
};

TEST_F(AssetLoaderTest, IsASingleInstance) {
    AssetLoader& loader = AssetLoader::getInstance();
    EXPECT_EQ(&AssetLoader::getInstance(), &loader);
    // A second construction must throw and leave the existing instance in place, which the address
    // check after it confirms.
    try {
        AssetLoader second;
        FAIL() << "a second loader was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Singleton. Use getInstance()");
    }
    EXPECT_EQ(&AssetLoader::getInstance(), &loader);
    EXPECT_EQ(loader.scaleFactor(), 1);
}

TEST_F(AssetLoaderTest, FontScaleFollowsTheDensityOnEachRead) {
    device.facts().debugBuild = false;
    AssetLoader& loader = AssetLoader::getInstance();
    // In a release build the factor is the density divided by 150: 320 / 150 = 2.1333, 480 / 150 =
    // 3.2 and 150 / 150 = 1.
    device.facts().dpi = 320;
    EXPECT_NEAR(loader.fontScaleFactor(), 2.1333, 1e-4);
    device.facts().dpi = 480;
    EXPECT_DOUBLE_EQ(loader.fontScaleFactor(), 3.2);
    device.facts().dpi = 150;
    EXPECT_DOUBLE_EQ(loader.fontScaleFactor(), 1.0);
    // The density is still 150, which gave 1.0 just now, so the 1.7 comes from the debug build
    // alone.
    device.facts().debugBuild = true;
    EXPECT_DOUBLE_EQ(loader.fontScaleFactor(), 1.7);
}

TEST_F(AssetLoaderTest, TheScaleFactorNamesTheFolder) {
    AssetLoader& loader = AssetLoader::getInstance();
    loader.setScaleFactor(1);
    EXPECT_EQ(loader.folderName(), "assets/1x");
    EXPECT_EQ(loader.folderPath(), AssetRoot::folder() + "/1x");
    loader.setScaleFactor(2);
    EXPECT_EQ(loader.folderName(), "assets/2x");
    EXPECT_EQ(loader.folderPath(), AssetRoot::folder() + "/2x");
}

TEST_F(AssetLoaderTest, LoadsTheFolderThenRaisesComplete) {
    engine::HeadlessHost host(720, 1280);
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    // Nothing is there beforehand, so the textures found below are known to come from this load.
    EXPECT_EQ(assets.getTexture("menu.png"), nullptr);
    EXPECT_EQ(load(1), 1);
    for (const char* name : {"menu.png", "back.png", "coin.png", "yes.png", "no.png", "lock.png"}) {
        EXPECT_NE(assets.getTexture(name), nullptr) << name;
    }
    EXPECT_FALSE(assets.getTextures("coin-anim").empty());
}

TEST_F(AssetLoaderTest, TexturesMeasureTheirPixelsWhicheverFolderLoaded) {
    engine::HeadlessHost host(720, 1280);
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    ASSERT_EQ(load(1), 1);
    const engine::Texture* small = assets.getTexture("back.png");
    ASSERT_NE(small, nullptr);
    // The sizes are copied because the second load fills the same name again; the old texture
    // pointer is not used after it.
    float smallWidth = small->width(), smallHeight = small->height();
    EXPECT_EQ(small->region().width, static_cast<int>(smallWidth));

    ASSERT_EQ(load(2), 1);
    const engine::Texture* large = assets.getTexture("back.png");
    ASSERT_NE(large, nullptr);
    // The 2x picture is twice as large on the stage: screens scale it relative to the stage.
    EXPECT_FLOAT_EQ(large->width(), 2 * smallWidth);
    EXPECT_FLOAT_EQ(large->height(), 2 * smallHeight);
}

TEST_F(AssetLoaderTest, AFolderThatCannotBeReadStillCompletes) {
    engine::HeadlessHost host(720, 1280);
    // A failed load still raises complete once, so whoever waits for it goes on, and the store
    // keeps the number of assets it had.
    std::size_t held = AssetLoader::getInstance().assets().size();
    EXPECT_EQ(load(3), 1);
    EXPECT_EQ(AssetLoader::getInstance().assets().size(), held);
}

TEST_F(AssetLoaderTest, IconButtonSpansItsShareOfTheReferenceWidth) {
    engine::HeadlessHost host(720, 1280);
    ASSERT_EQ(load(1), 1);
    const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture("back.png");
    ASSERT_NE(texture, nullptr);

    auto button = ViewHelper::getIconButton("back.png", 360, 0.1);
    EXPECT_EQ(button->name(), "back.png");
    auto* skin = dynamic_cast<engine::Image*>(button->upSkin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->texture(), texture);
    double scale = ViewHelper::getScaleToFactor(360, texture->width(), 0.1);
    // Guards the upper limit below: a scale cut down to 0 would give a width of 0 and pass it
    // unnoticed. The limit is 360 * 0.1 = 36.
    EXPECT_GT(scale, 0);
    EXPECT_FLOAT_EQ(button->width(), static_cast<float>(texture->width() * scale));
    EXPECT_FLOAT_EQ(button->height(), static_cast<float>(texture->height() * scale));
    // Cut, not rounded: never wider than its share.
    EXPECT_LE(button->width(), 36.0f);
}

TEST_F(AssetLoaderTest, IconButtonOfAMissingPictureIsStillNamed) {
    engine::HeadlessHost host(720, 1280);
    ASSERT_EQ(load(1), 1);
    auto button = ViewHelper::getIconButton("no-such-picture.png", 360, 0.1);
    EXPECT_EQ(button->name(), "no-such-picture.png");
    // A missing picture gives a button without a skin and with no width, not a null button, so
    // callers can still use it and find it by name.
    EXPECT_EQ(button->upSkin(), nullptr);
    EXPECT_FLOAT_EQ(button->width(), 0);
}

}  // namespace
