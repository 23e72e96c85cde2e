// The dressed mascot drawn on the headless stage, written under the build folder
// (screenshots/character/) for a person to review; checks that every costume lies on the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameScene.h"
#include "com/customise/PindoCharacter.h"
#include "com/customise/controls/DressingPartImage.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"

namespace {

// Dresses the mascot in three outfits, centres it on a plain background and saves a picture of
// each. The parameterised test puts the costumes on one by one, moves the mascot by its measured
// bounds, and checks that it fits the stage and that the worn parts overlap the body. The look's
// name serves as both the test's suffix and the picture's file name.
std::filesystem::path shotPath(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "character";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

using Outfit = std::vector<std::pair<const char*, const char*>>;

struct Look {
    const char* name;
    Outfit outfit;
};

class PindoCharacterScreenshotTest : public ::testing::TestWithParam<Look> {};

TEST_P(PindoCharacterScreenshotTest, OneCostumeOfEachCategoryOnTheMascot) {
    GameScene scene;
    engine::Stage& stage = scene.host.stage();
    // Added before the mascot so that it is drawn behind it.
    stage.addChild(
        std::make_unique<engine::Quad>(stage.stageWidth(), stage.stageHeight(), 0x90D8D3));
    PindoCharacter* pindo = scene.stage().addChild(std::make_unique<PindoCharacter>());
    for (const auto& [part, value] : GetParam().outfit) pindo->update(part, value);
    // Measured after dressing and in the mascot's own coordinates, where a hat that rises above
    // the origin makes y negative.
    engine::Rect bounds = pindo->getBounds(pindo);
    // Subtracting the bounds' own offset centres what is visible, not the origin. On a stage 360
    // wide, bounds at x -10 with width 200 give a position of 90, so the left edge lands at 80.
    pindo->setPosition((stage.stageWidth() - bounds.width) / 2 - bounds.x,
                       (stage.stageHeight() - bounds.height) / 2 - bounds.y);
    engine::Rect onStage = pindo->getBounds(&stage);
    EXPECT_GE(onStage.x, 0);
    EXPECT_GE(onStage.y, 0);
    EXPECT_LE(onStage.right(), stage.stageWidth());
    EXPECT_LE(onStage.bottom(), stage.stageHeight());
    for (const auto& [part, value] : GetParam().outfit) {
        // Shoes and socks change the pictures of the built-in pairs and add no part picture, so
        // there is nothing to fetch for them.
        if (std::string(part) == "shoes" || std::string(part) == "socks") continue;
        ASSERT_NE(pindo->partImage(part), nullptr) << part;
        // Every costume touches the body.
        engine::Rect worn = pindo->partImage(part)->getBounds(pindo);
        EXPECT_FALSE(worn.intersected(pindo->body()->getBounds(pindo)).isEmpty()) << value;
    }
    ASSERT_TRUE(scene.host.shot(shotPath(GetParam().name).string()));
}

// GoogleTest requires these names to be unique and free of spaces and punctuation; a repeated name
// would also overwrite the other look's picture.
INSTANTIATE_TEST_SUITE_P(
    Looks, PindoCharacterScreenshotTest,
    ::testing::Values(Look{"plain", {{"shoes", "shoes0001.png"}, {"socks", "socks0001.png"}}},
                      Look{"party",
                           {{"hat", "costume0013"},
                            {"mustache", "costume0022"},
                            {"specs", "costume0030"},
                            {"tie", "costume0001"},
                            {"shoes", "shoes0003.png"},
                            {"socks", "socks0004.png"}}},
                      Look{"grand",
                           {{"hat", "costume0017"},
                            {"mustache", "costume0023"},
                            {"specs", "costume0045"},
                            {"tie", "costume0008"},
                            {"shoes", "shoes0005.png"},
                            {"socks", "socks0012.png"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
