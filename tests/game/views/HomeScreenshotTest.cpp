// The started game's home screen and daily challenge pop-up, drawn on the headless stage and
// written under the build folder (screenshots/home/) for a person to review; checks that each is
// drawn, that its parts lie whole on the stage and apart, and that it shows the texts a child
// reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "ShotColours.h"
#include "StartedGame.h"
#include "com/customise/PindoCharacter.h"
#include "engine/display/Stage.h"
#include "engine/ui/ScrollContainer.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "views/App.h"
#include "views/HomeScreen.h"

namespace {

// Each test gets a newly started game, because the framework builds a new fixture object for every
// test. The helpers ask the host for the display tree at the moment of the call, so bounds and
// texts describe the screen as it stands then: scroll, open and advance the clock before checking.
class HomeScreenshotTest : public ::testing::Test {
protected:
    App& app() { return started.game->root(); }
    HomeScreen& home() { return *app().homeScreen(); }
    // The bounds on the stage of the first visible object of that name in the display tree.
    engine::Rect boundsOf(const std::string& name) {
        // Held in a local because the pointer found below points into this tree and would dangle
        // if the tree were a temporary.
        const nlohmann::json tree = started.host.tree();
        const nlohmann::json* node = visibleNamed(tree, name);
        EXPECT_NE(node, nullptr) << name;
        // A failed EXPECT does not leave the method, so a missing object must be caught before the
        // dereference. It yields an empty rectangle, and the failure recorded above is then what
        // tells expectApart's callers that the name was absent.
        if (!node) return {};
        const nlohmann::json& box = (*node)["bounds"];
        // The array is x, y, width, height, not two corners.
        return {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
    }
    // Depth first, with a parent tried before its children. A hidden object ends the search of its
    // branch, so a visible child under a hidden parent is not found. The result points into the
    // tree passed in and lives no longer than it.
    static const nlohmann::json* visibleNamed(const nlohmann::json& node, const std::string& name) {
        if (!node.value("visible", false)) return nullptr;
        if (node.value("name", "") == name) return &node;
        if (!node.contains("children")) return nullptr;
        for (const nlohmann::json& child : node["children"]) {
            if (const nlohmann::json* found = visibleNamed(child, name)) return found;
        }
        return nullptr;
    }
    // The limits are those of the 360 by 640 stage and are inclusive: a box at x 300 with width 60
    // ends at 360 and passes, with width 61 it fails.
    void expectWhole(const std::string& name) {
        engine::Rect box = boundsOf(name);
        EXPECT_GT(box.width, 0) << name;
        EXPECT_GE(box.x, 0) << name;
        EXPECT_GE(box.y, 0) << name;
        EXPECT_LE(box.right(), 360) << name;
        EXPECT_LE(box.bottom(), 640) << name;
    }
    void expectApart(const std::string& first, const std::string& second) {
        EXPECT_TRUE(boundsOf(first).intersected(boundsOf(second)).isEmpty())
            << first << " overlaps " << second;
    }
    std::string textOf(const std::string& name) {
        nlohmann::json tree = started.host.tree();
        return firstText(tree, name, false);
    }
    // Once the named object is met, inside stays true for its descendants, so the text of a label
    // nested in a button is found under the button's name. Empty texts are skipped and the search
    // goes on; an empty result means that no text was found. Unlike visibleNamed, this does not
    // look at visibility.
    static std::string firstText(const nlohmann::json& node, const std::string& name, bool inside) {
        inside = inside || node.value("name", "") == name;
        if (inside && node.contains("text") && !node["text"].get<std::string>().empty()) {
            return node["text"];
        }
        for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
            std::string text = firstText(child, name, inside);
            if (!text.empty()) return text;
        }
        return "";
    }
    void shoot(const std::string& name) {
        // Lets movement settle before the picture; the tests call shoot first so that their layout
        // checks see the same settled screen.
        started.host.advance(3000);
        std::filesystem::path folder =
            std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "home";
        std::filesystem::create_directories(folder);
        std::string file = (folder / (name + ".png")).string();
        // Leaves only this method on failure; the calling test goes on to its other checks.
        ASSERT_TRUE(started.host.shot(file));
        // A blank screen would hold only a few colours.
        EXPECT_GT(ShotColours(file).distinct(), 30) << name << " looks blank";
    }
    void expectMascotPage() {
        for (const char* name :
             {"logo", "menuButton", "pindo", "swipeHint", "cogs", "coinsDisplay"}) {
            expectWhole(name);
        }
        expectApart("logo", "menuButton");
        expectApart("logo", "pindo");
        expectApart("pindo", "swipeHint");
        expectApart("swipeHint", "coinsDisplay");
        expectApart("cogs", "coinsDisplay");
        EXPECT_EQ(textOf("swipeHint"), "swipe left");
        EXPECT_EQ(textOf("coinsDisplay"), "1,500");
        const nlohmann::json tree = started.host.tree();
        // Passes when the object is absent and also when it exists but is hidden.
        EXPECT_EQ(visibleNamed(tree, "get50"), nullptr) << "no advertising here";
    }
    void openDailyChallenge() {
        home().scroller()->scrollToPageIndex(1, 0);
        started.host.advance(100);
        // The daily challenge is the last of the nine tiles, which are on page 1, so the scroller
        // has to be there before the tap.
        ASSERT_TRUE(started.host.tap("button_8"));
    }
    void expectDailyChallenge(const std::string& button) {
        expectWhole("dailyChallengeView");
        engine::Rect panel = boundsOf("dailyChallengeView");
        for (const char* name :
             {"dcBack", "dcTitle", "dcTime", "dcPrize", "dcDescription", "dcStart"}) {
            engine::Rect part = boundsOf(name);
            EXPECT_GE(part.x, panel.x) << name;
            EXPECT_LE(part.right(), panel.right()) << name;
            EXPECT_LE(part.bottom(), panel.bottom()) << name;
        }
        expectApart("dcBack", "dcTitle");
        expectApart("dcDescription", "dcStart");
        EXPECT_EQ(textOf("dcTitle"), "daily challenge");
        // Compared with the challenge the game chose for today, so the test does not depend on the
        // date it runs on.
        EXPECT_EQ(textOf("dcDescription"), *DailyChallenges::todaysChallenge()->challengeDesc());
        // Only the 11 characters of the fixed prefix are compared, since the time after them
        // changes.
        EXPECT_EQ(textOf("dcTime").substr(0, 11), "time left: ");
        EXPECT_EQ(textOf("dcStart"), button);
    }

    StartedGame started;
};

TEST_F(HomeScreenshotTest, TheMascotPage) {
    shoot("mascot-page");
    expectMascotPage();
}

TEST_F(HomeScreenshotTest, TheMascotPageWithOneCostumeOfEachCategory) {
    UserDataModel& document = UserDataModel::getInstance();
    const std::pair<const char*, const char*> outfit[] = {
        {"hat", "costume0017"}, {"mustache", "costume0023"}, {"specs", "costume0040"},
        {"tie", "costume0011"}, {"shoes", "shoes0006.png"},  {"socks", "socks0010.png"}};
    for (const auto& [part, value] : outfit) document.addPindoCostumes(part, value);
    // The home screen was already built when the game started, so costumes added to the document
    // afterwards need this explicit refresh.
    home().updatePindoCharacter();
    home().layoutPindo();
    shoot("mascot-dressed");
    expectMascotPage();
    expectApart("dressingPartHat", "menuButton");
    // The hat may not stick out above the top edge of the scroller.
    EXPECT_GE(boundsOf("dressingPartHat").y, boundsOf("homeScroller").y);
}

TEST_F(HomeScreenshotTest, TheTilePage) {
    home().scroller()->scrollToPageIndex(1, 0);
    shoot("tiles");
    for (int i = 0; i < 9; ++i) {
        std::string tile = "button_" + std::to_string(i);
        expectWhole(tile);
        expectApart(tile, "logo");
        expectApart(tile, "coinsDisplay");
    }
    EXPECT_EQ(textOf("button_6"), "123");
    // Only the length is checked here, not which three characters the tile shows.
    EXPECT_EQ(textOf("button_8").size(), 3u);
}

TEST_F(HomeScreenshotTest, TheDailyChallengeOpen) {
    openDailyChallenge();
    shoot("daily-challenge-open");
    expectDailyChallenge("start");
}

TEST_F(HomeScreenshotTest, TheDailyChallengeCompleted) {
    // Must come before the pop-up opens, so that its button is built for a challenge already done.
    UserModel::getInstance().lockDailyChallenge(true);
    openDailyChallenge();
    shoot("daily-challenge-completed");
    expectDailyChallenge("completed");
}

}  // namespace
