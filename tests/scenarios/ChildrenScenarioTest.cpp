// Several children on one device, played through the built driver as a family would: a first
// start opens the home screen as before; a second child added in the grown-ups' corner opens
// "who's playing?" at the next start; each child's coins, levels and costumes stay their own
// across switches and restarts; removing a child keeps the others whole; and the picker with
// four dressed Pindos on a phone and on tablets, written under the build folder
// (screenshots/children/) for a person to review.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "DriverTree.h"
#include "ShotColours.h"
#include "TempFolder.h"
#include "TilePlayer.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalRecord.h"
#include "models/UserDataDocument.h"
#include "utils/NumberWords.h"

using nlohmann::json;

namespace {

// One child to plant in the store. The defaults, level "1" and 1500 coins, are those of a child
// who has not played yet, so a test names just what differs.
struct Child {
    const char* colour;
    const char* name;
    std::vector<std::pair<const char*, const char*>> worn;  // part, costume
    const char* additionLevel = "1";
    int coins = 1500;
};

// Two ways to play on the same store: play() runs a whole script in one process and returns its
// answers, while start() keeps a process open so that a test can look at the state between taps.
// Either can follow seed() or an earlier run, which is how restarts are tested.
class ChildrenScenarioTest : public testing::Test {
protected:
    // The answers come back in command order, one for each line of the script plus one for the
    // added quit, so a script of four commands gives five. The fixed time keeps runs from
    // depending on the day they are made.
    ProcessRun play(const std::string& script, const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = {"--store", store(), "--now", "2026-06-02T10:00:00Z"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ProcessRun run = runProgram(folder.path(), builtProgram("mathsapp-driver"), arguments,
                                    script + "quit\n");
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.status, 0) << run.errors;
        for (const json& answer : run.answers) {
            EXPECT_TRUE(answer["ok"]) << answer.dump().substr(0, 300);
        }
        return run;
    }
    std::string store() const { return folder.path() + "/store"; }
    // The children's list and documents as the game would have left them.
    void seed(const std::vector<Child>& children) {
        // Written through the game's own store class, so the files have the names and form that
        // the driver will look for.
        engine::FileLocalStore files(store());
        json list = json::array();
        for (const Child& child : children) {
            list.push_back({{"colour", child.colour}, {"name", child.name}});
            // Starting from the first-run document leaves every field present; the lines below
            // change just the costumes, the level and the coins.
            json document = UserDataDocument::firstRun();
            json& game = document["gameData"];
            for (const auto& [part, costume] : child.worn) {
                // A worn costume must also be an owned one, so each is entered in both places.
                game["purchasedCostumes"][part] = {costume};
                game["pindoCostumes"][part] = {{"part", part}, {"value", costume}};
            }
            game["Addition"]["userLevel"] = child.additionLevel;
            game["coins"] = child.coins;
            // Orange has the plain record name, user_data_pindo_v2; the others add their colour,
            // as in user_data_pindo_v2_blue.
            std::string record = std::string("user_data_pindo_v2") +
                                 (child.colour == std::string("orange") ? "" : "_") +
                                 (child.colour == std::string("orange") ? "" : child.colour);
            engine::LocalRecord& stored = files.open(record);
            stored.set("jsonstring", UserDataDocument::serialise(document));
            // Flushed before the driver starts, since another process can see only what has
            // reached the disk.
            ASSERT_TRUE(stored.flush());
        }
        engine::LocalRecord& players = files.open("pindo_players");
        players.set("players", list);
        ASSERT_TRUE(players.flush());
    }

    // The game started on the store, played one command at a time.
    TilePlayer& start() {
        player.reset();  // one run at a time on a store
        // Assignment alone would build the new player before destroying the old one, leaving two
        // processes on the store for a moment; hence the separate reset above.
        player = std::make_unique<TilePlayer>(store());
        player->waitFor(1500);
        return *player;
    }
    // Asks the running driver anew at each call, so the answer is current after any tap. It needs
    // start() first.
    std::string screen() { return player->state()["screen"]; }
    json players() { return player->state()["players"]; }
    // From the home screen through the menu and the parent gate to the children's page.
    void openChildrenPage() {
        player->tap("menuButton");
        player->tap("menuGrownUps");
        player->waitFor(300);
        // Kept in a local because the words found below point into this tree.
        const json gate = player->tree();
        const json* words = findNamed(gate, "gateWords");
        ASSERT_NE(words, nullptr);
        // The gate spells out a three-digit number. The search tries 100 to 999 until the spelling
        // matches, then types the digits: for 342, key_3, key_4 and key_2. If nothing matches,
        // 1000 is typed and the check of the screen below fails.
        int number = 100;
        while (number <= 999 && NumberWords::of(number) != (*words)["text"]) ++number;
        for (char digit : std::to_string(number)) player->tap(std::string("key_") + digit);
        player->tap("gateOk");
        player->waitFor(300);
        ASSERT_EQ(screen(), "grownUps");
        player->tap("grownUpsChildren");
    }
    // Steps back through the three pages that openChildrenPage() went down: the children's page,
    // the grown-ups' corner and the menu.
    void leaveChildrenPage() {
        player->tap("childrenBack");
        player->tap("grownUpsBack");
        player->tap("menuBack");
        player->waitFor(300);
    }

    // Declared before the player, so it is destroyed after it: the process is gone before the
    // folder it plays on.
    TempFolder folder;
    std::unique_ptr<TilePlayer> player;
};

TEST_F(ChildrenScenarioTest, AFirstStartOpensTheHomeScreenAsBefore) {
    // Answer 0 belongs to the wait, so the state is answer 1, the tree with the menu open is
    // answer 3, and the quit makes five.
    ProcessRun run = play("wait 500\nstate\ntap menuButton\ntree\n");
    ASSERT_EQ(run.answers.size(), 5u) << run.errors;
    const json& state = run.answers[1];
    EXPECT_EQ(state["screen"], "home");
    EXPECT_EQ(state["player"], 0);
    // With nothing seeded, the list already holds one child, orange and without a name.
    EXPECT_EQ(state["players"], json::parse(R"([{"colour": "orange", "name": ""}])"));
    const json& menu = run.answers[3]["tree"];
    EXPECT_NE(findNamed(menu, "menuMusic"), nullptr);
    EXPECT_EQ(findNamed(menu, "menuWhoIsPlaying"), nullptr) << "one child: nobody to pick";
    EXPECT_EQ(findNamed(menu, "whoIsPlaying"), nullptr);
}

TEST_F(ChildrenScenarioTest, EachChildsCoinsLevelsAndCostumesStayTheirOwn) {
    // Both start with 1500 coins but on different levels, so a mix-up of their documents shows in
    // the level even before anything is bought.
    seed({{"orange", "", {}}, {"green", "Li", {}, "4"}});
    // The numbers beside the commands are the indexes of their answers; the first wait is 0.
    ProcessRun first = play(
        "wait 500\n"
        "state\n"                    // 1
        "tap child_1\n"              // 2
        "wait 500\n"                 // 3
        "state\n"                    // 4
        "tap menuButton\n"           // 5
        "tap menuMakeover\n"         // 6
        "tap costume_costume0013\n"  // 7
        "tap yes\n"                  // 8
        "wait 1000\n"                // 9
        "tap editorTick\n"           // 10
        "tap menuButton\n"           // 11
        "tap menuWhoIsPlaying\n"     // 12
        "state\n"                    // 13
        "tap child_0\n"              // 14
        "wait 500\n"                 // 15
        "state\n"                    // 16
        "tree\n");                   // 17
    // Commands 0 to 17 and the quit.
    ASSERT_EQ(first.answers.size(), 19u) << first.errors;
    EXPECT_EQ(first.answers[1]["screen"], "whoIsPlaying");
    EXPECT_EQ(first.answers[4]["screen"], "home");
    EXPECT_EQ(first.answers[4]["player"], 1);
    EXPECT_EQ(first.answers[13]["screen"], "whoIsPlaying");
    // Opening the picker does not change the child: until a tile is tapped, the state still holds
    // green's document.
    const json& green = first.answers[13]["document"]["gameData"];
    // Green began with 1500, so the hat took 600. Orange's 1500 below shows that the price was
    // paid from one purse only.
    EXPECT_EQ(green["coins"], 900);
    EXPECT_EQ(green["pindoCostumes"]["hat"]["value"], "costume0013");
    EXPECT_EQ(green["Addition"]["userLevel"], "4");
    const json& orange = first.answers[16];
    EXPECT_EQ(orange["player"], 0);
    EXPECT_EQ(orange["document"]["gameData"]["coins"], 1500);
    // Both the document in play and the stored one are checked, so that a purchase written into
    // the wrong child's record would be noticed.
    EXPECT_EQ(orange["stored"]["gameData"]["coins"], 1500);
    EXPECT_EQ(orange["stored"]["gameData"]["Addition"]["userLevel"], "1");
    // The search for the hat starts at the home page's mascot, so a hat drawn elsewhere in the
    // tree can't be mistaken for orange's.
    const json* home = findNamed(first.answers[17]["tree"], "mascotPage");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(findNamed(*home, "dressingPartHat"), nullptr) << "orange wears no hat";

    // A second process on the same store, so whatever it shows was read back from disk. The seven
    // commands and the quit give eight answers.
    ProcessRun again = play("wait 500\nstate\ntree\ntap child_1\nwait 500\nstate\ntree\n");
    ASSERT_EQ(again.answers.size(), 8u) << again.errors;
    EXPECT_EQ(again.answers[1]["screen"], "whoIsPlaying");
    // Looking inside one tile at a time ties the hat and the name to the right child; a search of
    // the whole tree would find them on either.
    const json* greenTile = findNamed(again.answers[2]["tree"], "child_1");
    ASSERT_NE(greenTile, nullptr);
    EXPECT_NE(findNamed(*greenTile, "dressingPartHat"), nullptr) << "dressed as last left";
    EXPECT_TRUE(showsText(*greenTile, "Li"));
    const json* orangeTile = findNamed(again.answers[2]["tree"], "child_0");
    ASSERT_NE(orangeTile, nullptr);
    EXPECT_EQ(findNamed(*orangeTile, "dressingPartHat"), nullptr);
    EXPECT_EQ(again.answers[5]["player"], 1);
    EXPECT_EQ(again.answers[5]["stored"]["gameData"]["coins"], 900);
    EXPECT_EQ(again.answers[5]["stored"]["gameData"]["Addition"]["userLevel"], "4");
    const json* greenHome = findNamed(again.answers[6]["tree"], "mascotPage");
    ASSERT_NE(greenHome, nullptr);
    const json* body = findNamed(*greenHome, "pindoBody");
    ASSERT_NE(body, nullptr);
    // The body's texture carries the colour as a suffix, and orange has none. A missing texture
    // reads as an empty text and fails the comparison instead of throwing.
    EXPECT_EQ(body->value("texture", ""), "pindo-character-undressed-green");
    EXPECT_NE(findNamed(*greenHome, "dressingPartHat"), nullptr);
}

TEST_F(ChildrenScenarioTest, ASecondChildAddedInTheCornerOpensThePickerAtTheNextStart) {
    start();
    ASSERT_EQ(screen(), "home");
    openChildrenPage();
    player->tap("addChild");
    // Typed on the page's own capital letter keys; the list then holds the name as "Sam".
    for (const char* key : {"letter_S", "letter_A", "letter_M"}) player->tap(key);
    // The colour completes the addition: the new child is in the list right after this tap, with
    // no further button.
    player->tap("colour_blue");
    EXPECT_EQ(players(), json::parse(R"([{"colour": "orange", "name": ""},
                                         {"colour": "blue", "name": "Sam"}])"));
    EXPECT_EQ(player->state()["player"], 0);
    leaveChildrenPage();
    EXPECT_EQ(screen(), "home") << "the child playing goes on playing";
    player->tap("menuButton");
    EXPECT_NE(findNamed(player->tree(), "menuWhoIsPlaying"), nullptr);

    // Ends the first process and starts another on the same store. The list now has two children,
    // so the picker comes before the home screen.
    start();
    EXPECT_EQ(screen(), "whoIsPlaying");
    const json picker = player->tree();
    EXPECT_NE(findNamed(picker, "child_0"), nullptr);
    ASSERT_NE(findNamed(picker, "child_1"), nullptr);
    EXPECT_TRUE(showsText(*findNamed(picker, "child_1"), "Sam"));
    player->tap("child_1");
    player->waitFor(500);
    EXPECT_EQ(screen(), "home");
    EXPECT_EQ(player->state()["player"], 1);
    // A child added in the corner begins with the coins of a first run.
    EXPECT_EQ(player->coins(), 1500);
}

TEST_F(ChildrenScenarioTest, RemovingAChildInTheCornerKeepsTheOthersWhole) {
    // Coins and levels differ for each child, so any number read later tells whose document it
    // came from: 1600 is orange, 1700 blue and 1800 green.
    seed({{"orange", "", {{"hat", "costume0013"}}, "2", 1600},
          {"blue", "Sam", {}, "3", 1700},
          {"green", "Li", {{"specs", "costume0033"}}, "4", 1800}});
    start();
    // Blue is made the child playing, so the removal also has to find someone else to play.
    player->tap("child_1");
    player->waitFor(500);
    openChildrenPage();
    // The first round is answered with no and must leave all three children; the second is
    // answered with yes.
    player->tap("removeChild_1");
    player->tap("no");
    player->waitFor(100);
    EXPECT_EQ(players().size(), 3u) << "not without a yes";
    player->tap("removeChild_1");
    EXPECT_NE(findNamed(player->tree(), "removeChildAlert"), nullptr);
    player->tap("yes");
    player->waitFor(100);
    // Green moves up from place 2 to place 1, and its record follows the colour, not the place.
    EXPECT_EQ(players(), json::parse(R"([{"colour": "orange", "name": ""},
                                         {"colour": "green", "name": "Li"}])"));
    leaveChildrenPage();
    json state = player->state();
    EXPECT_EQ(state["screen"], "home");
    EXPECT_EQ(state["player"], 0) << "the removed child gave way to the first one";
    // Orange's own coins, not blue's 1700: the switch loaded the other document and did not carry
    // the old one over.
    EXPECT_EQ(state["stored"]["gameData"]["coins"], 1600);
    const json home = player->tree();
    const json* body = findNamed(home, "pindoBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->value("texture", ""), "pindo-character-undressed");
    EXPECT_NE(findNamed(home, "dressingPartHat"), nullptr);

    start();
    EXPECT_EQ(screen(), "whoIsPlaying");
    // Two tiles are left, 0 and 1, so child_1 is now green.
    EXPECT_EQ(findNamed(player->tree(), "child_2"), nullptr);
    player->tap("child_1");
    player->waitFor(500);
    state = player->state();
    EXPECT_EQ(state["stored"]["gameData"]["coins"], 1800);
    EXPECT_EQ(state["stored"]["gameData"]["Addition"]["userLevel"], "4");
    EXPECT_NE(findNamed(player->tree(), "dressingPartSpecs"), nullptr);
    // The process is ended before its folder is listed, so no file changes during the count.
    player.reset();
    // Counts the copies of blue's record that were set aside; a number follows the dash in their
    // names. The 1700 inside proves that it is blue's document with its contents intact.
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(store())) {
        const std::string name = file.path().filename().string();
        if (name.find("user_data_pindo_v2_blue.json.unreadable-") == std::string::npos) continue;
        ++kept;
        EXPECT_NE(TempFolder::read(file.path().string()).find("1700"), std::string::npos);
    }
    EXPECT_EQ(kept, 1) << "the removed child's document is kept aside";
}

// The window size goes to the driver as text, and the stage measures half of it in each direction:
// 720x1280 gives 360 by 640.
struct Screen {
    const char* name;
    const char* size;
    float width, height;  // of the stage
};

// Joins the fixture's seeding and playing with a screen as the parameter, so the test runs once
// for each screen.
class PickerShot : public ChildrenScenarioTest, public testing::WithParamInterface<Screen> {};

TEST_P(PickerShot, ShowsFourDressedPindosLargeEnoughForASmallFinger) {
    const Screen& screen = GetParam();
    // Four children, one of them with a long name and three with a hat; purple, the last, wears
    // only specs.
    seed({{"orange", "", {{"hat", "costume0013"}}},
          {"blue", "Sam", {{"hat", "costume0020"}, {"specs", "costume0033"}}},
          {"green", "Alexandra", {{"hat", "costume0017"}, {"mustache", "costume0023"}}},
          {"purple", "Li", {{"specs", "costume0040"}}}});
    std::filesystem::path shots =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "children";
    std::filesystem::create_directories(shots);
    const std::string file = (shots / (std::string("picker-") + screen.name + ".png")).string();
    ProcessRun run = play("wait 1500\ntree\nshot " + file + "\n", {"--size", screen.size});
    // The wait, the tree, the shot and the quit.
    ASSERT_EQ(run.answers.size(), 4u) << run.errors;
    const json& tree = run.answers[1]["tree"];
    EXPECT_TRUE(showsText(tree, "who's playing?"));
    std::vector<json> tiles;
    for (int i = 0; i < 4; ++i) {
        const json* tile = findNamed(tree, "child_" + std::to_string(i));
        ASSERT_NE(tile, nullptr) << i;
        // Bounds are x, y, width and height in stage units. On the phone a tile must lie within
        // 360 by 640, and its shorter side must be at least 360 / 4 = 90; on the tablets that is
        // 768 / 4 = 192.
        tiles.push_back((*tile)["bounds"]);
        const json& box = (*tile)["bounds"];
        EXPECT_GE(box[0].get<float>(), 0) << i;
        EXPECT_GE(box[1].get<float>(), 0) << i;
        EXPECT_LE(box[0].get<float>() + box[2].get<float>(), screen.width) << i;
        EXPECT_LE(box[1].get<float>() + box[3].get<float>(), screen.height) << i;
        // A small finger needs far more than the 48-unit minimum; a quarter of the short side.
        EXPECT_GE(std::min(box[2].get<float>(), box[3].get<float>()),
                  std::min(screen.width, screen.height) / 4)
            << i;
        EXPECT_NE(findNamed(*tile, "pindoBody"), nullptr) << i;
        // True for tiles 0 to 2 and false for 3, so this checks both that the hats are drawn and
        // that purple has none.
        EXPECT_EQ(findNamed(*tile, "dressingPartHat") != nullptr, i != 3) << i;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // Two boxes are apart when one ends before the other begins, across or down; one such
            // gap is enough. Touching edges pass: a tile at 0 with width 150 is clear of one at
            // 150.
            const bool apart =
                tiles[i][0].get<float>() + tiles[i][2].get<float>() <= tiles[j][0].get<float>() ||
                tiles[j][0].get<float>() + tiles[j][2].get<float>() <= tiles[i][0].get<float>() ||
                tiles[i][1].get<float>() + tiles[i][3].get<float>() <= tiles[j][1].get<float>() ||
                tiles[j][1].get<float>() + tiles[j][3].get<float>() <= tiles[i][1].get<float>();
            EXPECT_TRUE(apart) << "child_" << i << " overlaps child_" << j;
        }
    }
    // The tree tells what should be shown; the count of colours in the saved picture tells that
    // something was really drawn.
    ShotColours colours(file);
    EXPECT_GT(colours.distinct(), 100) << "a drawn picture, not a blank one";
}

// The last argument names each case after its screen. GoogleTest takes only letters, digits and
// underscores there, hence tablet_landscape.
INSTANTIATE_TEST_SUITE_P(Screens, PickerShot,
                         testing::Values(Screen{"phone", "720x1280", 360, 640},
                                         Screen{"tablet", "1536x2048", 768, 1024},
                                         Screen{"tablet_landscape", "2048x1536", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
