// The children's section of the grown-ups' corner on the game's stage: a child added with a
// typed name and a free fur, the add button gone with four children, a removal that asks first
// and keeps the document aside, the last child who cannot be removed, and the children's page on
// a phone, every control on the stage (written to screenshots/children for a person to review).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EventCounter.h"
#include "GameScene.h"
#include "engine/display/Stage.h"
#include "models/PlayerRoster.h"
#include "models/UserDataModel.h"
#include "utils/GameStyle.h"
#include "views/grownUps/ChildrenSection.h"
#include "views/grownUps/ChildrenView.h"

namespace {

// Drives the children's section by tapping named controls, then checks both the stage and the
// shared roster and player document. The helpers follow the order the panel needs: open it, type a
// name, then tap a fur, and it is the fur that adds the child. Both fixture tests start from a
// roster with one orange child without a name. The view test at the end builds its own scene and
// measures controls instead.
class ChildrenSectionTest : public testing::Test {
protected:
    // The stage owns the section from here on, so the kept pointer is good only as long as the
    // scene lives.
    ChildrenSectionTest() {
        section = scene.stage().addChild(std::make_unique<ChildrenSection>(340));
        scene.advance(100);
    }
    PlayerRoster& roster() { return PlayerRoster::getInstance(); }
    // Keys are named after capitals, so names are typed in upper case; a space taps letter_space
    // and '<' taps letter_delete. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void type(const std::string& keys) {
        for (char key : keys) {
            std::string name = key == ' ' ? "space" : key == '<' ? "delete" : std::string(1, key);
            ASSERT_TRUE(scene.tap("letter_" + name)) << name;
        }
    }
    // The fur must come last, since tapping it adds the child and closes the panel. It also has to
    // be a fur no child has yet, as taken ones are not offered.
    void addChild(const std::string& keys, const std::string& colour) {
        ASSERT_TRUE(scene.tap("addChild"));
        type(keys);
        ASSERT_TRUE(scene.tap("colour_" + colour));
    }

    GameScene scene;
    ChildrenSection* section = nullptr;
};

TEST_F(ChildrenSectionTest, ATypedNameAndAFreeFurAddAChild) {
    // Made before the first change, or the event it waits for would be missed.
    EventCounter changes(*section, ChildrenSection::PLAYERS_CHANGED);
    EXPECT_EQ(scene.countNamed("removeChild_0"), 0) << "the only child cannot be removed";
    EXPECT_EQ(scene.countNamed("colour_blue"), 0) << "the furs show once adding starts";
    ASSERT_TRUE(scene.tap("addChild"));
    EXPECT_EQ(scene.countNamed("colour_orange"), 0) << "orange is taken";
    EXPECT_EQ(scene.countNamed("colour_blue"), 1);
    // The leading space is dropped, the double space shrinks to one, and '<' takes back the X, so
    // the keys leave ANN MARIE, shown with only the first letter of each word as a capital.
    type(" ANN  MX<ARIE");
    EXPECT_EQ(scene.textOf("childNameText"),
              std::string(ChildrenSection::NAME_PROMPT) + "Ann Marie");
    ASSERT_TRUE(scene.tap("colour_blue"));
    EXPECT_EQ(roster().players().back(), (PlayerVO{"blue", "Ann Marie"}));
    // At least one event is asked for, which leaves open how many a single add may raise.
    EXPECT_GE(changes.count, 1);
    // Green is still free at this point, so its absence means the panel has closed, not that the
    // fur was taken.
    EXPECT_EQ(scene.countNamed("colour_green"), 0) << "the panel closed";
    EXPECT_EQ(scene.countNamed("removeChild_1"), 1);
    EXPECT_EQ(scene.textOf("childRow_1"), "Ann Marie, blue");

    // Sixteen letters are typed and the first twelve, A to L, are kept. The taps on M to P must
    // still land, because type() asserts every one.
    addChild("ABCDEFGHIJKLMNOP", "green");
    EXPECT_EQ(roster().players().back(), (PlayerVO{"green", "Abcdefghijkl"}));
    // A name is optional; such a child's row shows the fur alone.
    addChild("", "purple");
    EXPECT_EQ(roster().players().back(), (PlayerVO{"purple", ""}));
    EXPECT_EQ(scene.countNamed("addChild"), 0) << "four children play";
    EXPECT_EQ(scene.textOf("childRow_3"), "purple");
}

TEST_F(ChildrenSectionTest, ARemovalAsksFirstAndKeepsTheDocumentAside) {
    addChild("SAM", "green");
    // Sam becomes the current player, so the 250 coins go into Sam's document: 1500 + 250 = 1750,
    // the figure looked for in the bytes kept aside.
    roster().choose(1);
    UserDataModel::getInstance().addCoins(250);
    // Counted beforehand so that the later check is for exactly one more document, whatever was
    // already there.
    const std::size_t keptBefore = scene.store.keptAsideBytes().size();

    ASSERT_TRUE(scene.tap("removeChild_1"));
    EXPECT_EQ(scene.countNamed("removeChildAlert"), 1);
    ASSERT_TRUE(scene.tap("no"));
    scene.advance(100);
    EXPECT_EQ(scene.countNamed("removeChildAlert"), 0);
    EXPECT_EQ(roster().players().size(), 2u);

    ASSERT_TRUE(scene.tap("removeChild_1"));
    ASSERT_TRUE(scene.tap("yes"));
    scene.advance(100);
    EXPECT_EQ(roster().players(), (std::vector<PlayerVO>{{"orange", ""}}));
    // The removed child was the current one, so the choice falls back to index 0 and the coins
    // read are the orange child's untouched 1500.
    EXPECT_EQ(roster().current(), 0);
    EXPECT_EQ(UserDataModel::getInstance().getCoins(), 1500);
    // An ASSERT, because back() on the next line needs a vector that is not empty.
    ASSERT_EQ(scene.store.keptAsideBytes().size(), keptBefore + 1);
    EXPECT_NE(scene.store.keptAsideBytes().back().find("1750"), std::string::npos);
    EXPECT_EQ(scene.countNamed("removeChild_0"), 0);
    EXPECT_EQ(scene.countNamed("addChild"), 1);
}

TEST(ChildrenViewTest, EveryControlIsOnAPhonesStageWithTheListAndWhileAdding) {
    GameScene scene;
    scene.stage().addChild(std::make_unique<ChildrenView>());
    scene.advance(100);
    // The second child goes straight into the roster while the view is already up. Opening and
    // closing the adding panel follows, and the list must then offer removeChild_1.
    PlayerRoster::getInstance().addPlayer("purple", "Li");
    ASSERT_TRUE(scene.tap("addChild"));
    ASSERT_TRUE(scene.tap("addChild")) << "back to the list";
    const std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "children";
    std::filesystem::create_directories(folder);
    // Exactly one shown object may carry the name; otherwise the ASSERT leaves the lambda before
    // shown[0] is read. Bounds are taken in stage coordinates, so they compare directly with the
    // stage's size.
    auto onStage = [&](const std::string& name) {
        std::vector<engine::DisplayObject*> shown = scene.shownNamed(name);
        ASSERT_EQ(shown.size(), 1u) << name;
        const engine::Rect box = shown[0]->getBounds(&scene.stage());
        EXPECT_GE(box.x, 0) << name;
        EXPECT_GE(box.y, 0) << name;
        EXPECT_LE(box.right(), scene.stage().stageWidth()) << name;
        EXPECT_LE(box.bottom(), scene.stage().stageHeight()) << name;
        // Within a float's rounding of the touch minimum.
        EXPECT_GE(std::min(box.width, box.height), GameStyle::MIN_TOUCH - 0.01f) << name;
    };
    for (const char* name : {"childrenBack", "removeChild_0", "removeChild_1", "addChild"}) {
        onStage(name);
    }
    scene.advance(500);
    EXPECT_TRUE(scene.host.shot((folder / "children-list.png").string()));
    ASSERT_TRUE(scene.tap("addChild"));
    // A and Z stand for the two ends of the alphabet. Orange and purple are taken by the two
    // children, which leaves blue and green to check.
    for (const char* name : {"addChild", "letter_A", "letter_Z", "letter_space", "letter_delete",
                             "colour_blue", "colour_green"}) {
        onStage(name);
    }
    scene.advance(500);
    EXPECT_TRUE(scene.host.shot((folder / "children-adding.png").string()));
}

}  // namespace
