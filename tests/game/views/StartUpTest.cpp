/*
 * Starts the whole game on the headless host and checks what start-up leaves behind: picture
 * folder, stage size, fonts, stored player document, analytics lines and error handling. Each test
 * builds its own StartedGame, optionally with a screen density, and then reads the results through
 * singletons such as AssetLoader and UserDataModel or through the recording services. Those
 * singletons are therefore meaningful only after the StartedGame has been constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "StartedGame.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Services.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/PopUpManager.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "views/App.h"

namespace {

TEST(StartUp, DensityPicksThePictureFolder) {
    // The switch to the larger pictures lies at exactly 350; 349.9 is listed to show that the
    // density is not rounded up before the comparison.
    const std::vector<std::pair<double, int>> cases = {{120, 1}, {320, 1}, {349, 1}, {349.9, 1},
                                                       {350, 2}, {480, 2}, {640, 2}};
    for (auto [dpi, factor] : cases) {
        EXPECT_EQ(MathsApp::scaleFactorFor(dpi), factor) << dpi << " dpi";
    }
}

TEST(StartUp, AHighDensityScreenLoadsTheTwoTimesPictures) {
    StartedGame started(350);
    EXPECT_TRUE(started.game->started());
    EXPECT_EQ(AssetLoader::getInstance().scaleFactor(), 2);
    EXPECT_EQ(AssetLoader::getInstance().folderName(), "assets/2x");
    EXPECT_NE(AssetLoader::getInstance().assets().getTexture("back.png"), nullptr);
}

// The files of the pages of `folder` that its descriptor marks on demand.
std::set<std::string> onDemandPages(const std::string& folder) {
    // Reads the descriptor from disk instead of asking the loader, so the expectation is
    // independent of the code under test.
    std::ifstream in(std::filesystem::path(folder) / engine::AssetStore::kDescriptor);
    nlohmann::json descriptor = nlohmann::json::parse(in);
    std::set<std::string> files;
    for (const auto& page : descriptor["pages"]) {
        // A page without the mark counts as loaded from the start.
        if (page.value("onDemand", false)) {
            // Joined with the folder so that the strings compare equal to the paths the asset
            // store reports.
            files.insert(
                (std::filesystem::path(folder) / page["file"].get<std::string>()).string());
        }
    }
    return files;
}

std::set<std::string> residentPages() {
    std::vector<std::string> pages = AssetLoader::getInstance().assets().residentPages();
    return {pages.begin(), pages.end()};
}

TEST(StartUp, TheCostumesPagesStayOutOfMemoryUntilTheDressingEditorOpens) {
    // One density on each side of the 350 limit, so both picture folders are covered.
    for (double dpi : {160.0, 350.0}) {
        StartedGame started(dpi);
        started.host.advance(1500);
        const std::set<std::string> later = onDemandPages(AssetLoader::getInstance().folderPath());
        // With no pages on demand the loops below would check nothing and pass.
        ASSERT_FALSE(later.empty()) << dpi << " dpi";
        for (const std::string& page : residentPages()) {
            EXPECT_EQ(later.count(page), 0u) << page << " is in memory on the home screen";
        }
        ASSERT_TRUE(started.host.tap("menuButton"));
        started.host.advance(1000);
        ASSERT_TRUE(started.host.tap("menuMakeover"));
        started.host.advance(1500);
        // Taken again after the editor has opened; the set is a copy and does not follow later
        // loading.
        const std::set<std::string> now = residentPages();
        for (const std::string& page : later) {
            EXPECT_EQ(now.count(page), 1u) << page << " is not in memory in the dressing editor";
        }
    }
}

TEST(StartUp, StageIsHalfTheNativeSizeWithTheViewportOverAllOfIt) {
    // The native stage starts at 720 by 1280, which gives 360 by 640 in stage units. Resizing to
    // 1080 by 1920 must carry through to 540 by 960, with the viewport following the native size.
    StartedGame started;
    engine::Stage& stage = started.host.stage();
    EXPECT_EQ(stage.stageWidth(), 360);
    EXPECT_EQ(stage.stageHeight(), 640);
    EXPECT_EQ(stage.viewport().width, 720);
    EXPECT_EQ(stage.viewport().height, 1280);
    started.host.app().nativeStage().resize(1080, 1920);
    EXPECT_EQ(stage.stageWidth(), 540);
    EXPECT_EQ(stage.stageHeight(), 960);
    EXPECT_EQ(stage.viewport().width, 1080);
    EXPECT_EQ(stage.viewport().height, 1920);
}

TEST(StartUp, ReportsTheDeviceAfterStartingAnalytics) {
    StartedGame started;
    engine::RecordingAnalytics& analytics = started.services.analytics();
    EXPECT_EQ(analytics.initCount(), 1);
    EXPECT_EQ(analytics.version(), "0.1.0");
    std::vector<std::string> lines;
    for (const auto& entry : analytics.log()) {
        // Entries of other levels are left out, so the comparison below fixes the text and order
        // of the info lines alone.
        if (entry.level == "info") lines.push_back(entry.text);
    }
    engine::FixedDevice& device = started.services.device();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"DEVICE INFORMATION :-", "os: " + device.osDescription(),
                                        "manufacturer: " + device.makerDescription(),
                                        "version" + device.runtimeVersion()}));
}

TEST(StartUp, BuildsFiveBitmapFontsUnderDistinctNames) {
    StartedGame started;
    std::set<std::string> names = {App::myriadPro, App::myriadProSemi, App::myriadProBold,
                                   App::robotoBold};
    // A set drops duplicates, so a size of 4 proves that the four names differ.
    EXPECT_EQ(names.size(), 4u);
    // The fifth name must not be among the four, or inserting it would add no further font to the
    // check.
    EXPECT_EQ(names.count("RobotoBold"), 0u);
    names.insert("RobotoBold");
    for (const std::string& name : names) {
        auto font = engine::FontRegistry::get(name);
        ASSERT_NE(font, nullptr) << name;
    }
    EXPECT_EQ(App::myriadPro, "Open Sans");
    EXPECT_EQ(App::robotoBold, "Roboto Bold");
}

TEST(StartUp, GeneratedFontsHoldExactlyTheEightyCharacters) {
    StartedGame started;
    for (const std::string* name :
         {&App::myriadPro, &App::myriadProSemi, &App::myriadProBold, &App::robotoBold}) {
        SCOPED_TRACE(*name);
        auto font = engine::FontRegistry::get(*name);
        ASSERT_NE(font, nullptr);
        // The count and the samples work together: the count rules out extra glyphs, and the
        // samples below show which characters are in and which are left out.
        EXPECT_EQ(font->glyphCount(), 80u);
        for (char32_t c : {U'A', U'z', U'\'', U'%', U' ', U'\u00C2', U'\u00A3', U'$', U'0'}) {
            // Cast to a number so that a failure prints the code point.
            EXPECT_NE(font->glyph(c), nullptr) << static_cast<std::uint32_t>(c);
        }
        for (char32_t c : {U'\u00E9', U'#', U'*', U'(', U'@'}) {
            EXPECT_EQ(font->glyph(c), nullptr) << static_cast<std::uint32_t>(c);
        }
    }
}

TEST(StartUp, AFirstRunWritesTheFirstRunDocumentBeforeAnalyticsStarts) {
    StartedGame started;
    const nlohmann::json& data = UserDataModel::getInstance().document().at("gameData");
    EXPECT_EQ(data.at("coins"), 1500);
    EXPECT_EQ(data.at("music"), true);
    EXPECT_EQ(data.at("bonus").at("skips"), 3);
    // Read back from the store, because the document in memory would look right even if nothing
    // had been written.
    engine::LocalStore::Bytes stored =
        started.services.store().read(UserDataModel::RECORD_NAME, "");
    ASSERT_EQ(stored.found, engine::LocalStore::Bytes::Found::Yes);
    EXPECT_NE(stored.bytes.find("1500"), std::string::npos);
}

TEST(StartUp, ModalPopUpsDimTheScreenInBlackAtHalfOpacity) {
    StartedGame started;
    auto overlay = engine::PopUpManager::defaultOverlay();
    // The raw pointer is borrowed from overlay, which has to stay in scope while quad is used.
    auto* quad = dynamic_cast<engine::Quad*>(overlay.get());
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
}

TEST(StartUp, AnUncaughtErrorGoesToTheRemoteLogAndTheLoopCarriesOn) {
    StartedGame started;
    bool later = false;
    // Due at 10 ms, before the other timer at 20 ms, and both fall within the single advance of
    // 50. The second callback can therefore run only if the exception from the first did not stop
    // the loop.
    engine::Handle failing = started.host.app().timers().after(
        10, [] { throw std::runtime_error("a tile without a subject"); });
    engine::Handle next = started.host.app().timers().after(20, [&] { later = true; });
    started.host.advance(50);
    EXPECT_TRUE(later);
    const auto& log = started.services.analytics().log();
    ASSERT_FALSE(log.empty());
    // Start-up has already logged its device lines, so the error is looked for at the end of the
    // log.
    EXPECT_EQ(log.back().level, "error");
    EXPECT_EQ(log.back().text, "Uncaught Error: a tile without a subject");
}

}  // namespace
