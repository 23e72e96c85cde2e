/*
 * Runs the demo screen on a 720 by 1280 headless host, works it with a drag and taps, and saves
 * three PNG shots. The steps build on one another: check the labels, turn to the second page, tap
 * a tile and a level button, then show a pop-up and check that it shields the same tile. The shots
 * are read back at the end, so a blank or unreadable picture fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiDemoScreen.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/display/Quad.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"

namespace {

std::string shotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "shots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Non-black pixels of the frame (the stage clears to black), so a blank shot fails.
int litPixels(const std::string& png) {
    engine::Bitmap bitmap;
    // -1 is below any real count, so an unreadable file fails the caller's check too.
    if (!engine::loadPng(png, bitmap)) return -1;
    int lit = 0;
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        // Four bytes make a pixel; alpha is left out, or opaque black would count as lit.
        lit += (bitmap.rgba[i] | bitmap.rgba[i + 1] | bitmap.rgba[i + 2]) != 0;
    }
    return lit;
}

TEST(DemoScreenShotTest, DrawsTheFontsButtonsPagedScrollerAndAModalPopUp) {
    engine::HeadlessHost host(720, 1280);
    engine::PopUpManager::setOverlayFactory([] {
        auto quad = std::make_unique<engine::Quad>(1, 1, 0x000000);
        // Half alpha dims the page without blacking it out, so the third shot can still pass the
        // lit pixel check.
        quad->setAlpha(0.5f);
        return quad;
    });
    auto* screen = host.stage().addChild(std::make_unique<UiDemoScreen>(
        host.renderer(), host.stage().stageWidth(), host.stage().stageHeight()));
    host.advance(100);
    for (engine::Label* label : screen->labels()) {
        EXPECT_GT(label->currentLayout().glyphs().size(), 0u) << label->text();
        bool expectMissing = label->text().find("missing") != std::string::npos;
        EXPECT_EQ(label->currentLayout().missingGlyphs(), expectMissing ? 2 : 0) << label->text();
    }
    std::string first = shotPath("ui_demo_page1.png");
    ASSERT_TRUE(host.shot(first));

    host.drag({300, 375}, {120, 375}, 200);
    host.advance(1000);
    EXPECT_EQ(screen->scroller()->horizontalPageIndex(), 1);
    int taps = 0;
    engine::Handle counter = screen->tiles()[4]->addEventListener(engine::kEventTriggered,
                                                                  [&](engine::Event&) { ++taps; });
    ASSERT_TRUE(host.tap("button_4"));
    EXPECT_EQ(taps, 1);
    // Level names count from 1 but selectedIndex() from 0, so level_3 is index 2.
    ASSERT_TRUE(host.tap("level_3"));
    EXPECT_EQ(screen->levels().selectedIndex(), 2);
    std::string second = shotPath("ui_demo_page2.png");
    ASSERT_TRUE(host.shot(second));

    screen->showPopUp();
    host.advance(100);
    // The tap by name succeeds even under the overlay; only the unchanged count shows that the
    // tile was shielded.
    ASSERT_TRUE(host.tap("button_4"));
    EXPECT_EQ(taps, 1) << "the modal overlay must keep the tap from the tile";
    std::string third = shotPath("ui_demo_popup.png");
    ASSERT_TRUE(host.shot(third));
    for (const std::string& shot : {first, second, third}) {
        EXPECT_GT(litPixels(shot), 720 * 1280 / 2) << shot;
    }
    engine::FontRegistry::clear();
}

}  // namespace
