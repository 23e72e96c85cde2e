// Draws a Mixed Bag question of each of the seven games and writes the pictures under the build
// folder (screenshots/mixedBag/) for a person to review; checks each is drawn and is the child's.
#include <gtest/gtest.h>

#include <filesystem>

#include "MixedBagFlow.h"
#include "ShotColours.h"
#include "models/GameTable.h"
#include "utils/QuestionGenerator.h"

namespace {

// Writes the frame and returns how many different colours it holds (sampled): a blank picture
// has one or two.
int shoot(engine::HeadlessHost& host, const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "mixedBag";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / (name + ".png");
    if (!host.shot(file.string())) return 0;
    return ShotColours(file.string()).distinct();
}

TEST(MixedBagScreenshot, AChildOfEachGame) {
    MixedBagFlow flow;
    flow.startMixedBag();
    for (const GameTable::Row* row : GameTable::mixedBagGames()) {
        const char* game = row->viewId;
        flow.untilChild(game);
        flow.advance(2500);
        ASSERT_TRUE(flow.child() && flow.child()->visible()) << game;
        EXPECT_EQ(flow.textOf("levelIndicator"), "L1") << game;
        EXPECT_GT(shoot(flow.host, game), 12) << game << " looks blank";
    }
}

TEST(MixedBagScreenshot, TheLevelNotificationOverTheNextChild) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.untilKeypadChild();
    flow.data().resetRoundScore("Mixed_Bag", 990);
    flow.answerKeypadChildRight();
    EXPECT_EQ(flow.textOf("notificationMessage"), "Level 2 unlocked");
    flow.advance(100);
    EXPECT_GT(shoot(flow.host, "level-notification"), 12);
}

}  // namespace
