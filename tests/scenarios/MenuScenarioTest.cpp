// The menu played through the built driver from the home screen, as a child plays it: buying a
// power-up and a hat and wearing it, dressing Pindo from the cogs, picking a level, the shop's
// counts after a game that used hints, a bought battery spent on the save-me offer, and switching
// the music.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"

using nlohmann::json;

namespace {

// The first visible node of that name in a `tree` answer, or null.
const json* findNode(const json& node, const std::string& name) {
    // Checked before the name, so a hidden node takes its whole subtree out of the search. A node
    // without the field counts as visible.
    if (!node.value("visible", true)) return nullptr;
    // A node is tested before its children, so a parent wins over a descendant of the same name.
    // The pointer leads into the caller's tree and lasts as long as that does.
    if (node.value("name", "") == name) return &node;
    auto children = node.find("children");
    if (children == node.end()) return nullptr;
    for (const json& child : *children) {
        if (const json* found = findNode(child, name)) return found;
    }
    return nullptr;
}

std::string textOf(const json& tree, const std::string& name) {
    // Reads the text of the node itself, not of its children; labelOf is for buttons whose text
    // sits deeper. The "(no ...)" result makes a missing node readable in a failed comparison.
    const json* node = findNode(tree, name);
    return node ? node->value("text", "") : "(no " + name + ")";
}

// The text a button shows: that of the first node under it that has one.
std::string firstText(const json& node) {
    // A node with a text field ends the search on its branch, even when the text is empty; the
    // caller then tries the next sibling. Visibility is not looked at here.
    if (node.contains("text")) return node["text"];
    auto children = node.find("children");
    if (children == node.end()) return "";
    for (const json& child : *children) {
        if (std::string text = firstText(child); !text.empty()) return text;
    }
    return "";
}

std::string labelOf(const json& tree, const std::string& button) {
    // Finds the button among the visible nodes, then takes the first text at or below it.
    const json* node = findNode(tree, button);
    return node ? firstText(*node) : "(no " + button + ")";
}

std::string textUnder(const json& tree, const std::string& parent, const std::string& name) {
    // Narrows the search to one parent, because names repeat: "coinsLabel" is looked up under both
    // shopCoins and editorCoins.
    const json* node = findNode(tree, parent);
    return node ? textOf(*node, name) : "(no " + parent + ")";
}

bool soundsInclude(const json& answer, const std::string& id) {
    for (const json& played : answer["sounds"]) {
        if (played == id) return true;
    }
    return false;
}

class MenuScenarioTest : public testing::Test {
protected:
    ProcessRun play(const std::string& script) {
        // Every call runs a new driver process on the same store, so what a second call shows has
        // come from disk. Answers are indexed by command from 0, which is the opening wait in
        // these scripts, and quit is answered too.
        ProcessRun run = runDriverOn(folder.path(), store(), script);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.status, 0) << run.errors;
        for (const json& answer : run.answers) {
            // Cut to 300 characters because a tree answer can be very long.
            EXPECT_TRUE(answer["ok"]) << answer.dump().substr(0, 300);
        }
        return run;
    }
    std::string store() const { return folder.path() + "/store"; }
    // Changes the stored player document before the next run.
    void editStoredDocument(const std::function<void(json&)>& edit) {
        // Needs a record written by an earlier run, which is why the tests play "quit" first. A
        // failed ASSERT here leaves just this function, and the test that called it goes on.
        engine::FileLocalStore files(store());
        engine::LocalRecord& record = files.open("user_data_pindo_v2");
        ASSERT_NE(record.get("jsonstring"), nullptr);
        json document = json::parse(record.get("jsonstring")->get<std::string>());
        edit(document);
        // The document is stored as one string, so the edited whole replaces the old text, and it
        // must be flushed before the next process reads it.
        record.set("jsonstring", document.dump());
        ASSERT_TRUE(record.flush());
    }

    // New for each test, so each begins with a first run.
    TempFolder folder;
};

TEST_F(MenuScenarioTest, AFirstRunBuysAPowerUpAndAHatAndPindoKeepsWearingIt) {
    ProcessRun run = play(
        "wait 500\n"
        "tap menuButton\n"           // 1
        "tap menuShop\n"             // 2
        "tap buy_eureka\n"           // 3
        "tree\n"                     // 4
        "tap yes\n"                  // 5
        "tap shopBack\n"             // 6
        "tap menuMakeover\n"         // 7
        "tap costume_costume0013\n"  // 8
        "tap yes\n"                  // 9
        "wait 1000\n"                // 10
        "tree\n"                     // 11
        "tap editorTick\n"           // 12
        "tap menuBack\n"             // 13
        "wait 1000\n"                // 14
        "tree\n"                     // 15
        "state\n"                    // 16
        "quit\n");
    // One answer for each of the 18 commands. The check comes before any indexing, since a driver
    // that stopped early would leave the later indices out of range.
    ASSERT_EQ(run.answers.size(), 18u) << run.errors;
    const json& afterShop = run.answers[4]["tree"];
    // This tree is taken before "yes" is tapped: the purchase is already made and the alert
    // reports it. The coins have gone from 1,500 to 1,350.
    EXPECT_EQ(textOf(afterShop, "alertMessage"), "eureka added");
    EXPECT_EQ(textUnder(afterShop, "shopCoins", "coinsLabel"), "1,350");
    const json& afterEditor = run.answers[11]["tree"];
    // The hat costs 600 of the 1,350 coins left after the shop.
    EXPECT_EQ(textUnder(afterEditor, "editorCoins", "coinsLabel"), "750");
    const json* editorPindo = findNode(afterEditor, "editorPindo");
    ASSERT_NE(editorPindo, nullptr);
    // Looked for inside the editor's own mascot, so a hat drawn elsewhere on the screen would not
    // satisfy it.
    EXPECT_NE(findNode(*editorPindo, "dressingPartHat"), nullptr);

    const json& home = run.answers[15]["tree"];
    // findNode skips hidden nodes, so this holds whether the menu was removed or just hidden.
    EXPECT_EQ(findNode(home, "menuView"), nullptr) << "the menu closed";
    const json* homePindo = findNode(home, "mascotPage");
    ASSERT_NE(homePindo, nullptr);
    EXPECT_NE(findNode(*homePindo, "dressingPartHat"), nullptr);
    EXPECT_EQ(run.answers[16]["screen"], "home");
    const json& stored = run.answers[16]["stored"]["gameData"];
    EXPECT_EQ(stored["coins"], 750);
    // A eureka from the shop is counted as a skip in the document: the 3 of a first run become 4.
    EXPECT_EQ(stored["bonus"]["skips"], 4);
    EXPECT_EQ(stored["pindoCostumes"]["hat"]["value"], "costume0013");
    // Owning and wearing are stored apart: the list holds what was bought, pindoCostumes what is
    // worn now.
    EXPECT_EQ(stored["purchasedCostumes"]["hat"], json::array({"costume0013"}));

    // A new process with nothing but the store to go by, so a hat on screen proves that it was
    // saved and loaded.
    ProcessRun restart = play("wait 500\ntree\nquit\n");
    ASSERT_EQ(restart.answers.size(), 3u) << restart.errors;
    const json* hat = findNode(restart.answers[1]["tree"], "dressingPartHat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->value("texture", ""), "costume0013");
}

TEST_F(MenuScenarioTest, TheCogsOpenTheEditorAndItsTickLandsOnTheHomeScreenInTheNewTie) {
    // The cogs lead straight to the editor, without the menu in between. The tie is picked after
    // changing category and paid for with "yes".
    ProcessRun run = play(
        "wait 500\n"
        "tap cogs\n"                 // 1
        "state\n"                    // 2
        "tap category_tie\n"         // 3
        "tap costume_costume0003\n"  // 4
        "tap yes\n"                  // 5
        "tap editorTick\n"           // 6
        "wait 1000\n"                // 7
        "state\n"                    // 8
        "tree\n"                     // 9
        "tap menuButton\n"           // 10
        "state\n"                    // 11
        "quit\n");
    ASSERT_EQ(run.answers.size(), 13u) << run.errors;
    EXPECT_EQ(run.answers[2]["screen"], "editor");
    // One tick closes both the editor and the menu behind it; no menuBack is tapped in this
    // script.
    EXPECT_EQ(run.answers[8]["screen"], "home") << "the menu closed with the editor";
    const json& data = run.answers[8]["stored"]["gameData"];
    EXPECT_EQ(data["pindoCostumes"]["tie"]["value"], "costume0003");
    // Nothing else is bought in this run, so 900 coins must be left.
    EXPECT_EQ(data["coins"].get<int>() + 600, 1500) << "a 600-coin tie";
    const json* homePindo = findNode(run.answers[9]["tree"], "mascotPage");
    ASSERT_NE(homePindo, nullptr);
    const json* tie = findNode(*homePindo, "dressingPartTie");
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->value("texture", ""), "costume0003");
    EXPECT_EQ(run.answers[11]["screen"], "menu") << "the menu button shows the menu itself";
}

// Every node of that name under `node`, visible or not.
void collectNamed(const json& node, const std::string& name, std::vector<const json*>& found) {
    // Goes on below a match as well, and keeps hidden nodes, so that cells which are not in view
    // are measured too. The pointers lead into the caller's tree.
    if (node.value("name", "") == name) found.push_back(&node);
    if (auto children = node.find("children"); children != node.end()) {
        for (const json& child : *children) collectNamed(child, name, found);
    }
}

bool within(const json& inner, const json& outer) {
    // Bounds are x, y, width and height, so indices 1 and 3 give the vertical extent; the sideways
    // position is not compared. A cell at 400 with height 80 fits a strip at 395 with height 90,
    // since 480 is not beyond 485. The tolerance absorbs rounding in the layout sums.
    const double tolerance = 0.01;
    return inner[1].get<double>() >= outer[1].get<double>() - tolerance &&
           inner[1].get<double>() + inner[3].get<double>() <=
               outer[1].get<double>() + outer[3].get<double>() + tolerance;
}

// On a phone and on a 4:3 tablet, whose stage is wide for its height, the costume cells and
// their coin marks keep inside the strip's height.
class EditorStripTest : public MenuScenarioTest, public testing::WithParamInterface<const char*> {};

TEST_P(EditorStripTest, CostumeCellsAndTheirCoinMarksFitTheStrip) {
    // Started directly because play has no way to pass a screen size. The exit status is therefore
    // checked here as well.
    ProcessRun run = runProgram(folder.path(), builtProgram("mathsapp-driver"),
                                {"--store", store(), "--size", GetParam()},
                                "wait 500\ntap cogs\nwait 500\ntree\nquit\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 5u) << run.errors;
    const json& tree = run.answers[3]["tree"];
    const json* strip = findNode(tree, "editorCostumes");
    ASSERT_NE(strip, nullptr);
    std::vector<const json*> cells, marks;
    collectNamed(*strip, "costumeCell", cells);
    collectNamed(*strip, "coinMark", marks);
    // Without cells the loops below would check nothing and the test would pass.
    ASSERT_FALSE(cells.empty());
    // Each costume not yet owned carries one coin mark, so on a first run the two counts agree.
    EXPECT_EQ(marks.size(), cells.size()) << "nothing is owned on a first run";
    for (const json* cell : cells) EXPECT_TRUE(within((*cell)["bounds"], (*strip)["bounds"]));
    for (const json* mark : marks) EXPECT_TRUE(within((*mark)["bounds"], (*strip)["bounds"]));
}

// The names go by position: index 0 is the phone and everything after it the tablet. A third size
// needs a name of its own, because GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Screens, EditorStripTest, testing::Values("720x1280", "1536x2048"),
                         [](const auto& info) { return info.index == 0 ? "phone" : "tablet"; });

TEST_F(MenuScenarioTest, PickingAnUnlockedLevelIsWhereTheNextGameStartsALockedOneSaysWhy) {
    play("quit\n");
    // Three levels are unlocked and the third is being played, so picking level 1 is a real change
    // and level 6 is still locked.
    editStoredDocument([](json& document) {
        document["gameData"]["Addition"]["userLevel"] = "3";
        document["gameData"]["Addition"]["playingLevel"] = "3";
    });
    // The Addition page is the second: one swipe to the left.
    ProcessRun run = play(
        "wait 500\n"
        "tap menuButton\n"           // 1
        "tap menuLevels\n"           // 2
        "drag 300 320 40 320 400\n"  // 3
        "wait 1000\n"                // 4
        "tap 86 305\n"               // 5: level 1 of the page in view
        "tree\n"                     // 6
        "tap 274 398\n"              // 7: level 6, padlocked
        "tree\n"                     // 8
        "state\n"                    // 9
        "quit\n");
    ASSERT_EQ(run.answers.size(), 11u) << run.errors;
    // The levels are tapped by stage position, so the reported hit shows which button was really
    // met. A shift in the layout would fail here first.
    EXPECT_EQ(run.answers[5]["hit"], "level_1");
    // The texts are read inside the Addition page, so those of another subject's page cannot be
    // mistaken for them.
    const json* page = findNode(run.answers[6]["tree"], "levelPage_Addition");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(*page, "levelText"), "level 1");
    EXPECT_EQ(textOf(*page, "levelPoints"), "up to 100 points per correct answer");
    EXPECT_EQ(run.answers[7]["hit"], "level_6");
    EXPECT_EQ(textOf(run.answers[8]["tree"], "alertMessage"), "achieve 16,000 points to unlock");
    // The locked level raises the alert and leaves the player on the levels screen.
    EXPECT_EQ(run.answers[9]["screen"], "levels");
    const json& addition = run.answers[9]["stored"]["gameData"]["Addition"];
    // Picking a lower level changes where play starts, from 3 to 1, and leaves the unlocked level
    // at 3.
    EXPECT_EQ(addition["playingLevel"], "1");
    EXPECT_EQ(addition["userLevel"], "3");
}

// From the home screen: a swipe to the tiles, the Addition tile, the intro's play button and the
// countdown, up to the first question.
const char* const kStartAddition =
    "drag 300 300 40 300 300\n"
    "wait 1000\n"
    "tap button_0\n"
    "wait 1500\n"
    "tap playButton\n"
    "wait 5000\n";

TEST_F(MenuScenarioTest, TwoHintsUsedInAGameShowTwoFewerWhenTheShopOpensAgain) {
    // The std::string is needed because two string literals cannot be joined with "+".
    // kStartAddition adds six commands, so the first hint is answer 12; a change in its length
    // moves every later index.
    ProcessRun run = play(std::string("wait 500\n"
                                      "tap menuButton\n"   // 1
                                      "tap menuShop\n"     // 2
                                      "tree\n"             // 3
                                      "tap shopBack\n"     // 4
                                      "tap menuBack\n") +  // 5
                          kStartAddition +                 // 6 to 11
                          "tap hint\n"                     // 12
                          "wait 4000\n"                    // 13: the next question
                          "tap hint\n"                     // 14
                          "wait 4000\n"                    // 15
                          "tap backButton\n"               // 16
                          "tap yes\n"                      // 17: the game ends
                          "wait 2000\n"                    // 18
                          "tap menuButton\n"               // 19
                          "tap menuShop\n"                 // 20
                          "tree\n"                         // 21
                          "quit\n");
    ASSERT_EQ(run.answers.size(), 23u) << run.errors;
    // Both taps must have landed on the hint button, or the count below would be compared after
    // fewer than two hints.
    EXPECT_EQ(run.answers[12]["hit"], "hint");
    EXPECT_EQ(run.answers[14]["hit"], "hint");
    // Three hints at the first visit and one at the second. The shop has to read the count afresh
    // when it opens, not keep the one from its first visit.
    EXPECT_EQ(textOf(run.answers[3]["tree"], "count_hints"), "3");
    const json& after = run.answers[21]["tree"];
    EXPECT_EQ(textOf(after, "count_hints"), "1");
    // The skips stay at 3, so using hints touches no other count.
    EXPECT_EQ(textOf(after, "count_skips"), "3");
}

TEST_F(MenuScenarioTest, ABatteryBoughtInTheShopIsTheOneTheSaveMeOfferSpends) {
    play("quit\n");
    // With none in stock, the battery from the shop is the only one the offer can spend.
    editStoredDocument([](json& document) { document["gameData"]["bonus"]["batteries"] = 0; });
    // Three unanswered questions of ten seconds each, with their feedback, end the game.
    ProcessRun run = play(std::string("wait 500\n"
                                      "tap menuButton\n"   // 1
                                      "tap menuShop\n"     // 2
                                      "tap buy_battery\n"  // 3
                                      "tap yes\n"          // 4
                                      "tap shopBack\n"     // 5
                                      "tap menuBack\n") +  // 6
                          kStartAddition +                 // 7 to 12
                          "wait 38000\n"                   // 13
                          "state\n"                        // 14
                          "tap yes\n"                      // 15
                          "wait 1000\n"                    // 16
                          "state\n"                        // 17
                          "quit\n");
    ASSERT_EQ(run.answers.size(), 19u) << run.errors;
    EXPECT_EQ(run.answers[14]["screen"], "end");
    // The bought battery is still there while the offer is open; it is spent when "yes" is tapped.
    EXPECT_EQ(run.answers[14]["stored"]["gameData"]["bonus"]["batteries"], 1);
    // The wait of 38 seconds covers three questions of 10 seconds and leaves 8 for the feedback
    // between them. Had the game still been running, this tap would not have met the offer's
    // button.
    EXPECT_EQ(run.answers[15]["hit"], "yes") << "the save-me offer showed";
    EXPECT_EQ(run.answers[17]["screen"], "game") << "one life back";
    EXPECT_EQ(run.answers[17]["stored"]["gameData"]["bonus"]["batteries"], 0);
}

TEST_F(MenuScenarioTest, MusicSwitchedOffStaysOffAfterARestartAndOnStartsTheMenuLoop) {
    // Music is on in a first run, so a single tap switches it off.
    ProcessRun off = play(
        "wait 500\n"
        "tap menuButton\n"  // 1
        "sounds\n"          // 2
        "tap menuMusic\n"   // 3
        "tree\n"            // 4
        "state\n"           // 5
        "quit\n");
    ASSERT_EQ(off.answers.size(), 7u) << off.errors;
    // The label names the present state, not what a tap would do.
    EXPECT_EQ(labelOf(off.answers[4]["tree"], "menuMusic"), "music off");
    EXPECT_EQ(off.answers[5]["screen"], "menu");
    EXPECT_EQ(off.answers[5]["stored"]["gameData"]["music"], false);

    // The second process starts from the stored setting. Its first sounds answer comes before the
    // switch is tapped and its second after, so the two show silence and then the loop.
    ProcessRun on = play(
        "wait 500\n"
        "sounds\n"          // 1
        "tap menuButton\n"  // 2
        "tree\n"            // 3
        "tap menuMusic\n"   // 4
        "sounds\n"          // 5
        "tree\n"            // 6
        "state\n"           // 7
        "quit\n");
    ASSERT_EQ(on.answers.size(), 9u) << on.errors;
    // Half a second after the start the home screen is up, and the menu loop must not be among the
    // sounds.
    EXPECT_FALSE(soundsInclude(on.answers[1], "MenuLoop")) << "no music while it is off";
    EXPECT_EQ(labelOf(on.answers[3]["tree"], "menuMusic"), "music off");
    EXPECT_TRUE(soundsInclude(on.answers[5], "MenuLoop"));
    EXPECT_EQ(labelOf(on.answers[6]["tree"], "menuMusic"), "music on");
    // Stored as a boolean, unlike the levels, which are strings.
    EXPECT_EQ(on.answers[7]["stored"]["gameData"]["music"], true);
}

}  // namespace
